#!/usr/bin/env bash
# Start-up time: from the program's start to its main window first shown, under Xvfb with
# the shipped data, against an empty Qt Widgets main window of the same size started the same
# way. The two start alternately in one run; prints each one's median of 10 starts in
# milliseconds, their ratio, and the median time of each phase of the program's start.
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TK_BUILD_DIR:-$root/build}
runs=${RUNS:-10}
program="$build/program/tickerine"
[ -x "$program" ] || TK_BUILD_DIR="$build" bash "$root/tools/build.sh" --target tickerine tk_data

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/Documents" "$home/runtime"
chmod 700 "$home/runtime"

# The anchor is built with the same compiler and Qt as the program, and kept beside it.
anchor="$build/bench/startup_anchor"
anchor_source="$root/bench/startup_anchor/main.cpp"
if [ ! -x "$anchor" ] || [ "$anchor_source" -nt "$anchor" ]; then
  mkdir -p "$build/bench"
  # shellcheck disable=SC2046
  c++ -std=c++20 -O2 -fPIC -o "$anchor" "$anchor_source" $(pkg-config --cflags --libs Qt6Widgets)
fi

measure() {
  # One start of $1: it prints "main-window-shown <ms since epoch>" and is then ended. The
  # phases it prints on its standard error go to $home/phases.
  local start line shown
  start=$(date +%s%3N)
  coproc PROG { HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_RUNTIME_DIR="$home/runtime" TICKERINE_STARTUP_TIMESTAMP=1 DISPLAY="$DISPLAY" \
    exec "$1" 2>"$home/stderr"; }
  local pid=$PROG_PID
  shown=""
  while read -r -t 30 line <&"${PROG[0]}"; do
    case "$line" in main-window-shown*) shown=${line#main-window-shown }; break ;; esac
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -n "$shown" ] || { echo "no main window from $1" >&2; exit 1; }
  awk -v s="$start" '$1 == "startup-phase" { print $2, $3 - s }' "$home/stderr" >> "$home/phases"
  echo $((shown - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

run_all() {
  # The tips window is part of a real first start: keep it as shipped.
  measure "$program" >/dev/null # warm the file cache once
  measure "$anchor" >/dev/null
  : > "$home/phases"
  local program_times=() anchor_times=()
  for _ in $(seq "$runs"); do
    program_times+=("$(measure "$program")")
    anchor_times+=("$(measure "$anchor")")
  done
  local p a
  p=$(printf '%s\n' "${program_times[@]}" | median)
  a=$(printf '%s\n' "${anchor_times[@]}" | median)
  echo "program starts (ms): ${program_times[*]}"
  echo "empty window starts (ms): ${anchor_times[*]}"
  echo "phases (median ms since start):"
  for name in main application folders main-window windows; do
    printf '  %-12s %s\n' "$name" "$(awk -v n="$name" '$1 == n { print $2 }' "$home/phases" | median)"
  done
  awk -v p="$p" -v a="$a" 'BEGIN {
    printf "startup median: %d ms, empty window %d ms: ratio %.2f (target at most 2)\n", p, a, p / a }'
}

run_all
