#!/usr/bin/env bash
# Readers that must cost in proportion to their input: times `tickerine-cli save --open` on
# generated tickers at a small and a ten times larger size and prints each pair (processor
# time) with its ratio, then the peak memory of a news file against the file's size, for a
# file of few large entries and for a My News file of many small ones.
#   bench/readers.sh [build folder=build] [scale=1]
# A scale below 1 (for example 0.1) shrinks every input for a quick look.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
scale=${2:-1}
cli="$build/program/tickerine-cli"
[ -x "$cli" ] || { echo "no $cli: build the tickerine-cli target first" >&2; exit 1; }
py=/usr/bin/python3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

scaled() { awk -v n="$1" -v s="$scale" 'BEGIN { printf "%g", n * s }'; }

# settings FOLDER [feed addresses...]: a ticker whose first address is its news file.
settings() {
  local folder=$1 count=${2:-0}
  "$py" - "$folder/news.xml" "$count" <<'EOF'
import sys
path, count = sys.argv[1], int(sys.argv[2])
with open(path, "w", newline="") as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\r\n\r\n<velmoranews\r\n mainwidth="468"\r\n mainheight="60"\r\n')
    f.write(' newsurl1="news.txt"\r\n')
    for i in range(2, count + 2):
        f.write(' newsurl%d="http://feeds%d.example/rss?a=1&amp;b=2"\r\n' % (i, i))
    f.write('></velmoranews>')
EOF
}

# news FOLDER ENTRIES: entries oldest first, three a day, as another program might write them.
news_entries() {
  "$py" - "$1/news.txt" "$2" <<'EOF'
import sys, datetime
path, count = sys.argv[1], int(sys.argv[2])
first = datetime.date(1900, 1, 1)
months = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()
with open(path, "w", newline="") as f:
    f.write('<?xml version="1.0"?>\r\n<rss version="2.0">\r\n<channel>\r\n')
    for i in range(count):
        d = first + datetime.timedelta(days=i // 3)
        f.write('<item>\r\n<title>Headline %d</title>\r\n<author>Editor</author>\r\n' % i)
        f.write('<pubDate>%02d %s %04d  3:05 pm</pubDate>\r\n' % (d.day, months[d.month - 1], d.year))
        f.write('<description>Body of entry %d &lt;b&gt;bold&lt;/b&gt;</description>\r\n</item>\r\n' % i)
    f.write('</channel>\r\n</rss>\r\n')
EOF
}

# news_markup FOLDER MEGABYTES [items]: descriptions made of escaped markup and line breaks.
news_markup() {
  "$py" - "$1/news.txt" "$2" "${3:-1}" <<'EOF'
import sys
path, megabytes, items = sys.argv[1], float(sys.argv[2]), int(sys.argv[3])
chunk = '&lt;p&gt;Some &lt;b&gt;bold&lt;/b&gt; &amp;amp; &lt;a href=&quot;x.html&quot;&gt;linked&lt;/a&gt; words.&lt;/p&gt;\r\n'
repeat = max(1, int(megabytes * 1024 * 1024 / items / len(chunk)))
body = chunk * repeat
with open(path, "w", newline="") as f:
    f.write('<?xml version="1.0"?>\r\n<rss version="2.0">\r\n<channel>\r\n')
    for i in range(items):
        f.write('<item>\r\n<title>Long %d</title>\r\n<pubDate>09 Dec 2026  3:05 pm</pubDate>\r\n' % i)
        f.write('<description>' + body + '</description>\r\n</item>\r\n')
    f.write('</channel>\r\n</rss>\r\n')
EOF
}

# run_ms FOLDER: processor time (user + system) of one save --open of FOLDER's ticker, in
# milliseconds; unlike the wall time, a machine busy with other work does not inflate it.
run_ms() {
  local folder=$1
  rm -rf "$folder/out" && mkdir -p "$folder/out"
  "$py" - "$cli" "$folder" <<'EOF' || { echo "save --open failed in $folder" >&2; exit 1; }
import resource, subprocess, sys
cli, folder = sys.argv[1], sys.argv[2]
subprocess.run([cli, "save", "--open", folder + "/news.xml", folder + "/out/ticker.xml"],
               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
usage = resource.getrusage(resource.RUSAGE_CHILDREN)
print(int((usage.ru_utime + usage.ru_stime) * 1000))
EOF
}

# Best of three, which a busy machine disturbs least.
best_ms() {
  local a b c
  a=$(run_ms "$1")
  # A slow run says enough on its own.
  if [ "$a" -gt 3000 ]; then echo "$a"; return; fi
  b=$(run_ms "$1"); c=$(run_ms "$1")
  printf '%s\n' "$a" "$b" "$c" | sort -n | head -1
}

# pair NAME SMALL LARGE MAKER [ARGS]: times both sizes and prints the ratio.
pair() {
  local name=$1 small=$2 large=$3 maker=$4
  mkdir -p "$work/base" "$work/small" "$work/large"
  settings "$work/base" 0; news_entries "$work/base" 1
  $maker "$work/small" "$small"
  $maker "$work/large" "$large"
  local base s l
  base=$(best_ms "$work/base")
  s=$(best_ms "$work/small")
  l=$(best_ms "$work/large")
  # The process's own start and a one-entry ticker are the same for both sizes.
  awk -v n="$name" -v a="$small" -v b="$large" -v s="$s" -v l="$l" -v z="$base" 'BEGIN {
    ds = s - z; dl = l - z; if (ds < 1) ds = 1; if (dl < 0) dl = 0
    printf "%-30s %7s: %6d ms  %7s: %6d ms  (empty ticker %d ms)  ratio %.1f for 10x the input\n",
           n, a, s, b, l, z, dl / ds }'
  rm -rf "$work/base" "$work/small" "$work/large"
}

make_entries() { settings "$1" 0; news_entries "$1" "$2"; }
make_addresses() { settings "$1" "$2"; news_entries "$1" 1; }
make_markup() { settings "$1" 0; news_markup "$1" "$2"; }

pair "My News entries, oldest first" "$(scaled 10000)" "$(scaled 100000)" make_entries
pair "Settings file feed addresses" "$(scaled 10000)" "$(scaled 100000)" make_addresses
pair "One description, MB of markup" "$(scaled 4)" "$(scaled 40)" make_markup

# Peak memory of a news file against the file's size, above the process's base (a one-entry
# ticker): a file of few large entries and a My News file of many small ones. Target: at most 3.
mkdir -p "$work/base"
settings "$work/base" 0; news_entries "$work/base" 1
peak_kb() {
  rm -rf "$1/out" && mkdir -p "$1/out"
  /usr/bin/time -f '%M' -o "$work/peak" "$cli" save --open "$1/news.xml" "$1/out/ticker.xml" > /dev/null 2>&1 \
    || { echo "save --open failed in $1" >&2; exit 1; }
  cat "$work/peak"
}
base_kb=$(peak_kb "$work/base")
memory() {
  local name=$1 folder=$2 mem_kb file_kb
  mem_kb=$(peak_kb "$folder")
  file_kb=$(( $(stat -c %s "$folder/news.txt") / 1024 ))
  awk -v n="$name" -v f="$file_kb" -v m="$mem_kb" -v b="$base_kb" 'BEGIN {
    printf "Peak memory, %-32s %4d MB file: %5d MB (base %d MB): %.2f times the file above the base (target at most 3)\n",
           n ",", f / 1024, m / 1024, b / 1024, (m - b) / f }'
  rm -rf "$folder"
}
mkdir -p "$work/large" "$work/small"
settings "$work/large" 0; news_markup "$work/large" "$(scaled 100)" "${MEM_ITEMS:-10}"
memory "few large entries" "$work/large"
settings "$work/small" 0; news_entries "$work/small" "$(scaled 400000)"
memory "many small My News entries" "$work/small"
