#!/usr/bin/env bash
# Start-up time: from the program's start to the first paint of its main window, as the X
# server sees it (damage over half of the window, through the DAMAGE extension), under Xvfb
# with the shipped data, against an empty Qt Widgets main window of the same size started and
# measured the same way. The two start alternately in one run; prints each one's times in
# milliseconds, the median of the per-pair ratios, and the median time of each phase of the
# program's start. Target: at most 1.6.
#   bench/startup.sh [runs=11]   (uses $TK_BUILD_DIR or build/)
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$@"
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TK_BUILD_DIR:-$root/build}
runs=${1:-${RUNS:-11}}
program="$build/program/tickerine"
[ -x "$program" ] || TK_BUILD_DIR="$build" bash "$root/tools/build.sh" --target tickerine tk_data
[ -f /usr/include/X11/extensions/Xdamage.h ] || {
  echo "bench/startup.sh needs the X damage headers: apt-get install -y libxdamage-dev" >&2
  exit 1
}

home=$(mktemp -d)
# The runtime folder is a tmpfs on a desktop (/run/user/UID), where the single-instance lock's
# sync costs nothing; /dev/shm stands in for it.
runtime=$home/runtime
if [ -d /dev/shm ] && [ -w /dev/shm ]; then runtime=$(mktemp -d -p /dev/shm); fi
trap 'rm -rf "$home" "$runtime"' EXIT
mkdir -p "$home/Documents" "$runtime"
chmod 700 "$runtime"

# The anchor and the paint watcher are built with the same compiler as the program, and kept
# beside it.
mkdir -p "$build/bench"
anchor="$build/bench/startup_anchor"
anchor_source="$root/bench/startup_anchor/main.cpp"
if [ ! -x "$anchor" ] || [ "$anchor_source" -nt "$anchor" ]; then
  # shellcheck disable=SC2046
  c++ -std=c++20 -O2 -fPIC -o "$anchor" "$anchor_source" $(pkg-config --cflags --libs Qt6Widgets)
fi
watcher="$build/bench/first_paint"
watcher_source="$root/bench/first_paint/main.c"
if [ ! -x "$watcher" ] || [ "$watcher_source" -nt "$watcher" ]; then
  cc -std=c11 -O2 -o "$watcher" "$watcher_source" -lXdamage -lX11
fi

measure() {
  # One start of $1 until its main window (at least 600x400; the tips window is smaller) is
  # half painted; prints the milliseconds. The phases it prints on its standard error go to
  # $home/phases.
  local out ms epoch
  # The watcher ends each run with SIGTERM, which leaves the single-instance lock behind: a
  # start after an ordinary exit finds none, and does not take over a stale one.
  find "$runtime" -mindepth 1 -delete
  out=$(HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_RUNTIME_DIR="$runtime" TICKERINE_STARTUP_TIMESTAMP=1 \
    "$watcher" 600 400 "$1" 2>"$home/stderr") || { echo "no main window painted by $1:" >&2; cat "$home/stderr" >&2; exit 1; }
  read -r _ ms epoch <<<"$(grep '^first-paint ' <<<"$out")"
  awk -v s="$epoch" '$1 == "startup-phase" { print $2, $3 - s }' "$home/stderr" >> "$home/phases"
  echo "$ms"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

run_all() {
  # The tips window is part of a real first start: keep it as shipped.
  measure "$program" >/dev/null # warm the file cache once
  measure "$anchor" >/dev/null
  : > "$home/phases"
  local program_times=() anchor_times=() ratios=() p a
  for _ in $(seq "$runs"); do
    p=$(measure "$program")
    a=$(measure "$anchor")
    program_times+=("$p")
    anchor_times+=("$a")
    ratios+=("$(awk -v p="$p" -v a="$a" 'BEGIN { printf "%.3f", p / (a > 0 ? a : 1) }')")
  done
  echo "load: $(uptime | sed 's/.*load average: //')"
  echo "program, start to first paint (ms): $(printf '%.1f ' "${program_times[@]}")"
  echo "empty window, start to first paint (ms): $(printf '%.1f ' "${anchor_times[@]}")"
  echo "phases of the program's start (median ms since start):"
  for name in main application folders main-window windows; do
    printf '  %-12s %.1f\n' "$name" "$(awk -v n="$name" '$1 == n { print $2 }' "$home/phases" | median)"
  done
  printf 'first paint: program median %.1f ms, empty window %.1f ms; median of per-pair ratios %s (target at most 1.6)\n' \
    "$(printf '%s\n' "${program_times[@]}" | median)" "$(printf '%s\n' "${anchor_times[@]}" | median)" \
    "$(printf '%s\n' "${ratios[@]}" | median)"
}

run_all
