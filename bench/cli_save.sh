#!/usr/bin/env bash
# Times `tickerine-cli save` of a typical ticker (twelve feeds, twenty My News entries with
# images) as a whole process against a bare Qt Core process (the anchor, built here with the
# same compiler and Qt), the two run alternately, and prints the medians and the median of the
# per-pair ratios. The entries' pictures are real JPEG files, different from each other (made with
# ImageMagick). Target: at most 1.5.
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
command -v convert >/dev/null || { echo "bench/cli_save.sh needs ImageMagick for its pictures: apt-get install -y imagemagick" >&2; exit 1; }
# Twenty different 800x600 pictures of about 50 KB, as a web page shows them.
for i in $(seq 1 20); do
  convert -size 800x600 -seed "$i" plasma:fractal -blur 0x1 -quality 85 "$work/in/photo$i.jpg"
done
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
times=() cpu=() anchor_times=() anchor_cpu=() ratios=()
run "$anchor"; run "$cli" save --open "$work/in/news.xml" "$work/out/ticker.xml" # warm the caches
for _ in $(seq 1 "$runs"); do
  rm -rf "$work/out"/*
  run "$cli" save --open "$work/in/news.xml" "$work/out/ticker.xml"
  times+=("$wall") cpu+=("$proc")
  run "$anchor"
  anchor_times+=("$wall") anchor_cpu+=("$proc")
  ratios+=("$(awk -v c="${times[-1]}" -v a="$wall" 'BEGIN { printf "%.3f", c / (a > 0 ? a : 1) }')")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
cli_ms=$(median "${times[@]}")
anchor_ms=$(median "${anchor_times[@]}")
echo "tickerine-cli save: median ${runs} runs: ${cli_ms} ms wall, $(median "${cpu[@]}") ms processor"
echo "bare QCoreApplication: median ${runs} runs: ${anchor_ms} ms wall, $(median "${anchor_cpu[@]}") ms processor"
echo "load: $(uptime | sed 's/.*load average: //')"
echo "pictures: $(du -cb "$work/in"/photo*.jpg | tail -1 | cut -f1) bytes in 20 JPEG files"
echo "median of per-pair ratios (save / bare Qt Core process, wall): $(median "${ratios[@]}") (target at most 1.5)"
