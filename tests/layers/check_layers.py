#!/usr/bin/python3
"""Checks every #include of every source and header below src/ against the table of layers.

The table is the one documented in CODING_GUIDELINES.md (the ```layers block): each folder of
src/ with the folders it may include from, directly or through them. Every folder that holds
code must be in it, the thin main folders too. An include must also follow the libraries
src/CMakeLists.txt links, the folders the guidelines keep free of widgets include no Qt
Widgets header, and those the command line saves and publishes with no Qt Gui header. Any wrong arrow fails the test suite, each named with file and line."""
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
src = os.path.join(root, "src")

# The folders that draw nothing: no Qt Widgets header may be included there.
NO_WIDGETS = re.compile(r"^(platform|common|cli(/.*)?|[^/]+/(core|doc|draw))$")
# The folders the command line saves and publishes with: no Qt Gui header either, so that it
# loads no drawing library (its drawing half, cli/gui, is a module of its own).
NO_GUI = re.compile(r"^(platform|common|cli|cli/main|cli/net(/.*)?|[^/]+/(core|doc))$")
# Qt Widgets and Qt Gui headers, by their class-style names (QWidget, QtWidgets/QLabel, ...).
QT_WIDGETS_DIRS = ["/usr/include/x86_64-linux-gnu/qt6/QtWidgets", "/usr/include/qt6/QtWidgets"]
QT_GUI_DIRS = ["/usr/include/x86_64-linux-gnu/qt6/QtGui", "/usr/include/qt6/QtGui"]


def documented_table():
    """folder -> folders it may include from directly, from the guidelines' layers block."""
    text = open(os.path.join(root, "CODING_GUIDELINES.md"), encoding="utf-8").read()
    block = re.search(r"^```layers\n(.*?)^```", text, re.M | re.S)
    if not block:
        sys.exit("CODING_GUIDELINES.md has no ```layers block")
    table = {}
    for line in block.group(1).splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            folder, _, allowed = line.partition(":")
            table[folder.strip()] = allowed.split()
    return table


def cmake_links():
    """folder -> folders of the libraries it links, from src/CMakeLists.txt (for libraries)."""
    text = open(os.path.join(src, "CMakeLists.txt"), encoding="utf-8").read()
    folders, links = {}, {}
    names = set(re.findall(r"tk_library\((\w+)", text))
    for name, folder, link in re.findall(r"tk_library\((\w+)\s+(\S+)\s+LINK([^)]*)\)", text):
        folders[name] = folder
        links[name] = [word for word in link.split() if word in names]
    return {folders[name]: [folders[n] for n in linked] for name, linked in links.items()}


def closure(graph, start):
    seen, todo = set(), [start]
    while todo:
        current = todo.pop()
        if current not in seen:
            seen.add(current)
            todo.extend(graph.get(current, []))
    return seen


def class_headers(folders):
    for folder in folders:
        if os.path.isdir(folder):
            return {name for name in os.listdir(folder) if name.startswith("Q") and "." not in name}
    return set()


def code_folders():
    for here, _, files in os.walk(src):
        code = sorted(f for f in files if f.endswith((".cpp", ".h")))
        if code:
            yield os.path.relpath(here, src).replace(os.sep, "/"), code


def main():
    table = documented_table()
    links = cmake_links()
    widgets = class_headers(QT_WIDGETS_DIRS)
    gui = class_headers(QT_GUI_DIRS)
    faults = []
    checked = 0
    for folder, files in sorted(code_folders()):
        checked += 1
        if folder not in table:
            faults.append(f"src/{folder}: a folder of code that the table of layers does not name")
            continue
        allowed = closure(table, folder)
        linked = closure(links, folder) if folder in links else None
        for file in files:
            lines = open(os.path.join(src, folder, file), encoding="utf-8").read().splitlines()
            for number, line in enumerate(lines, 1):
                where = f"src/{folder}/{file}:{number}"
                quoted = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                if quoted:
                    target = os.path.dirname(quoted.group(1))
                    if target and target not in allowed:
                        faults.append(f"{where}: includes \"{quoted.group(1)}\" of {target}, "
                                      f"which {folder} may not use")
                    elif target and linked is not None and target not in linked:
                        faults.append(f"{where}: includes \"{quoted.group(1)}\" of {target}, "
                                      f"a library {folder} does not link")
                angled = re.match(r"\s*#\s*include\s+<(?:Qt(?:Widgets|Gui)/)?(Q\w+)>", line)
                if angled and NO_WIDGETS.match(folder) and angled.group(1) in widgets:
                    faults.append(f"{where}: includes the widget header <{angled.group(1)}>, "
                                  f"which {folder} draws without")
                elif angled and NO_GUI.match(folder) and angled.group(1) in gui:
                    faults.append(f"{where}: includes the Qt Gui header <{angled.group(1)}>, "
                                  f"which {folder} works without")
    for fault in faults:
        print(fault)
    print(f"{checked} folders checked, {len(faults)} wrong arrows")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
