#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the given sources, two at a time, using
# the compile commands of the build folder. Any finding is an error; only findings are printed.
# Usage: tidy.sh CLANG_TIDY BUILD_DIR SOURCE...
set -euo pipefail
tidy=$1 build=$2
shift 2
# clang-tidy prints "N warnings generated." for the warnings it filtered out even with --quiet.
printf '%s\0' "$@" |
  xargs -0 -n1 -P2 "$tidy" -p "$build" --quiet '--warnings-as-errors=*' 2>&1 |
  { grep -Ev '^[0-9]+ warnings? generated\.$' || true; }
