#!/usr/bin/env bash
# Starts the program under Xvfb and saves a picture of each tab of the main window into docs/
# (the README's) and into the manual's folder data/program/help/ (help.html shows them), and, for a
# look at the layout under other desktops, into docs/screenshots/dark (GTK's Adwaita dark theme) and
# docs/screenshots/large (fonts at 150 %), in a 1366 x 768 screen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TK_BUILD_DIR:-$root/build}
out=${1:-$root/docs}
mkdir -p "$out"
if [ ! -x "$build/program/tickerine" ]; then
  TK_BUILD_DIR="$build" bash "$root/tools/build.sh" --target tickerine tk_data
fi
# One first start in a private home: the pictures show a first start, not this machine's
# settings; and a runtime folder of its own, so a Tickerine already running elsewhere does not
# take the start over. Extra arguments are environment settings for the program.
shoot() {
  local folder=$1 screen=$2
  shift 2
  local home
  home=$(mktemp -d)
  mkdir -p "$home/Documents" "$home/runtime" "$folder"
  chmod 700 "$home/runtime"
  env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime" TICKERINE_SCREENSHOTS="$folder" "$@" timeout 60 \
    xvfb-run -a -s "-screen 0 ${screen}x24" "$build/program/tickerine"
  rm -rf "$home"
  ls "$folder"/tab-*.png
}

shoot "$out" 1280x900
mkdir -p "$root/data/program/help"
cp "$out"/tab-*.png "$root/data/program/help/"
if [ "${TICKERINE_SCREENSHOT_VARIANTS:-1}" = 1 ]; then
  shoot "$out/screenshots/default" 1366x768
  shoot "$out/screenshots/dark" 1366x768 QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
  shoot "$out/screenshots/large" 1366x768 QT_FONT_DPI=144
fi
