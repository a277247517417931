#!/usr/bin/env python3
"""Writes the background pictures shipped in data/program/backgrounds.

Each is a small tile that repeats without seams and is light enough for dark text on it.
Run again after changing a pattern: python3 tools/make-backgrounds.py
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'program', 'backgrounds')


def write_png(name, width, height, pixel):
    rows = b''.join(b'\x00' + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
           + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))
    with open(os.path.join(OUT, name), 'wb') as f:
        f.write(png)


def mix(a, b, t):
    return tuple(round(p + (q - p) * t) for p, q in zip(a, b))


def linen(x, y):
    # Fine crossing threads on a warm paper tone.
    weave = 0.5 + 0.25 * math.sin(x * math.pi / 2) + 0.25 * math.sin(y * math.pi / 2)
    return mix((250, 246, 236), (232, 224, 206), 0.35 * weave)


def stripes(x, y):
    # Diagonal stripes whose period divides the tile, so the tiles meet seamlessly.
    return (222, 235, 250) if (x + y) % 16 < 8 else (240, 246, 253)


def dots(x, y):
    dx, dy = x - 12, y - 12
    return (205, 210, 218) if dx * dx + dy * dy <= 6 else (250, 250, 250)


def sky(x, y):
    return mix((150, 200, 240), (255, 255, 255), min(1.0, y / 200))


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    write_png('linen.png', 32, 32, linen)
    write_png('blue-stripes.png', 32, 32, stripes)
    write_png('grey-dots.png', 24, 24, dots)
    write_png('soft-sky.png', 8, 256, sky)
