#!/usr/bin/env bash
# Draws the tool bar's SVG pictures (src/app/icons/*.svg, the sources) as the raw pixels the
# program carries (NAME-SIZE.argb), at 32 and 64 pixels (the second for screens scaled to
# 200 %), and the program's icon (data/linux/com.velmora.Tickerine.svg) as program-SIZE.argb. Raw pixels show without an image decoder: an SVG would load and run Qt's SVG engine,
# and a PNG Qt's image reader with its scan of the image plugins, for the first paint of every
# start. Run after changing a picture, and commit the .argb files with it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
c++ -std=c++20 -O2 -fPIC -o "$work/render" "$root/tools/icons/render.cpp" $(pkg-config --cflags --libs Qt6Widgets)
for svg in "$root"/src/app/icons/*.svg; do
  name=$(basename "$svg" .svg)
  for size in 32 64; do
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" "$work/render" "$svg" "$root/src/app/icons/$name-$size.argb" "$size"
  done
done
# The program's icon, for desktops whose icon theme lacks it, at the sizes window managers ask for.
for size in 16 32 48 64 128; do
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" "$work/render" "$root/data/linux/com.velmora.Tickerine.svg" \
    "$root/src/app/icons/program-$size.argb" "$size"
done
