#!/usr/bin/python3
"""Checks that every #include "folder/..." in src/ follows the table of layers in
src/CMakeLists.txt: a file of one library may include only its own headers and those of the
libraries it links, directly or through them. A wrong arrow fails the test suite."""
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
src = os.path.join(root, "src")
table = open(os.path.join(src, "CMakeLists.txt"), encoding="utf-8").read()

folders = {}  # library -> folder below src/
links = {}    # library -> libraries it links
for name, folder, link in re.findall(r"tk_library\((\w+)\s+(\S+)\s+LINK([^)]*)\)", table):
    folders[name] = folder
    links[name] = [word for word in link.split() if word in re.findall(r"tk_library\((\w+)", table)]


def reachable(name):
    seen, todo = set(), [name]
    while todo:
        current = todo.pop()
        if current not in seen:
            seen.add(current)
            todo.extend(links.get(current, []))
    return seen


def owner(path):
    """The library whose folder holds this header or source (folders are not recursive)."""
    folder = os.path.dirname(path)
    return next((name for name, f in folders.items() if f == folder), None)


faults = []
for name, folder in folders.items():
    allowed = {folders[n] for n in reachable(name)}
    here = os.path.join(src, folder)
    for file in sorted(os.listdir(here)):
        if not file.endswith((".cpp", ".h")):
            continue
        text = open(os.path.join(here, file), encoding="utf-8").read()
        for included in re.findall(r'^\s*#\s*include\s+"([^"]+)"', text, re.M):
            target = owner(included)
            if target is not None and folders[target] not in allowed:
                faults.append(f"src/{folder}/{file}: includes \"{included}\" of {target}, "
                              f"which {name} does not link")

for fault in faults:
    print(fault)
print(f"{len(folders)} libraries checked, {len(faults)} wrong arrows")
sys.exit(1 if faults else 0)
