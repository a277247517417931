#!/usr/bin/env bash
# Starts the program under Xvfb and saves a picture of each tab of the main window into docs/
# (the README's) and into the manual's folder data/program/help/ (help.html shows them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TK_BUILD_DIR:-$root/build}
out=${1:-$root/docs}
mkdir -p "$out"
if [ ! -x "$build/program/tickerine" ]; then
  TK_BUILD_DIR="$build" bash "$root/tools/build.sh" --target tickerine tk_data
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/Documents" "$home/runtime" "$root/data/program/help"
chmod 700 "$home/runtime"
# A private home: the pictures show a first start, not this machine's settings; and a runtime
# folder of its own, so a Tickerine already running elsewhere does not take the start over.
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/runtime" \
  TICKERINE_SCREENSHOTS="$out" timeout 60 \
  xvfb-run -a -s "-screen 0 1280x900x24" "$build/program/tickerine"
cp "$out"/tab-*.png "$root/data/program/help/"
ls "$out"/tab-*.png "$root"/data/program/help/tab-*.png
