#!/usr/bin/env bash
# Times `tickerine-cli save` of a typical ticker (twelve feeds, twenty My News entries with
# images) as a whole process against a bare Qt Core process (the anchor, built here with the
# same compiler and Qt), the two run alternately, and prints the medians and their ratio.
# Target: at most 1.5.
#   bench/cli_save.sh [build folder=build] [runs=15]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-15}
cli="$build/program/tickerine-cli"
[ -x "$cli" ] || { echo "no $cli: build the tickerine-cli target first" >&2; exit 1; }

anchor="$build/bench/cli_anchor"
anchor_source="$root/bench/cli_anchor/main.cpp"
if [ ! -x "$anchor" ] || [ "$anchor_source" -nt "$anchor" ]; then
  mkdir -p "$(dirname "$anchor")"
  c++ -std=c++20 -O2 -fPIC -o "$anchor" "$anchor_source" $(pkg-config --cflags --libs Qt6Core)
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$work/out"
{
  printf '<?xml version="1.0"?>\r\n<rss version="2.0">\r\n<channel>\r\n'
  for i in $(seq 1 20); do
    printf '<item>\r\n<title>Headline %s</title>\r\n<author>Editor</author>\r\n' "$i"
    printf '<pubDate>%02d Dec 2026  3:05 pm</pubDate>\r\n' "$(( (i % 28) + 1 ))"
    printf '<description>Body of entry %s &lt;img src="photo%s.jpg"&gt;</description>\r\n</item>\r\n' "$i" "$i"
  done
  printf '</channel>\r\n</rss>\r\n'
} > "$work/in/news.txt"
for i in $(seq 1 20); do printf 'JPEG%s' "$i" > "$work/in/photo$i.jpg"; done
{
  printf '<?xml version="1.0" encoding="UTF-8"?>\r\n\r\n<velmoranews\r\n mainwidth="468"\r\n mainheight="60"\r\n'
  printf ' newsurl1="news.txt"\r\n'
  for i in $(seq 2 13); do printf ' newsurl%s="http://feeds%s.example/rss?a=1&amp;b=2"\r\n' "$i" "$i"; done
  printf '></velmoranews>'
} > "$work/in/news.xml"

# Wall-clock time of a whole process, and its processor time (user + system), which a busy
# machine does not inflate.
run() {
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f '%U %S' -o "$work/cpu" "$@" > /dev/null 2>&1
  end=$(date +%s%N)
  wall=$(( (end - start) / 1000000 ))
  proc=$(awk '{ printf "%d", ($1 + $2) * 1000 }' "$work/cpu")
}
times=() cpu=() anchor_times=() anchor_cpu=()
run "$anchor"; run "$cli" save --open "$work/in/news.xml" "$work/out/ticker.xml" # warm the caches
for _ in $(seq 1 "$runs"); do
  rm -rf "$work/out"/*
  run "$cli" save --open "$work/in/news.xml" "$work/out/ticker.xml"
  times+=("$wall") cpu+=("$proc")
  run "$anchor"
  anchor_times+=("$wall") anchor_cpu+=("$proc")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
cli_ms=$(median "${times[@]}")
anchor_ms=$(median "${anchor_times[@]}")
echo "tickerine-cli save: median ${runs} runs: ${cli_ms} ms wall, $(median "${cpu[@]}") ms processor"
echo "bare QCoreApplication: median ${runs} runs: ${anchor_ms} ms wall, $(median "${anchor_cpu[@]}") ms processor"
awk -v c="$cli_ms" -v a="$anchor_ms" 'BEGIN { printf "ratio (save / bare Qt Core process, wall): %.2f (target <= 1.5)\n", c / (a > 0 ? a : 1) }'
