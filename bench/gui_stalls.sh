#!/usr/bin/env bash
# GUI stalls: the longest time the program's GUI thread keeps an event waiting while it opens
# a ticker of 100,000 feed addresses, then a ticker of 100,000 My News entries, then another
# such ticker in its place (each handed to the running program as `tickerine FILE` hands it
# over), and imports an OPML file of 20,000 feeds through File > Import OPML File... The anchor is the same program doing
# nothing for a second just before. Under Xvfb with a private copy of the program folder;
# the program measures itself when TICKERINE_STALL_PROBE is set (see src/app/StallProbe.h).
# Prints each run's figures in milliseconds and their medians. Target: no stall over 100 ms.
#   bench/gui_stalls.sh [runs=5] [scale=1]   (uses $TK_BUILD_DIR or build/)
# A scale below 1 (for example 0.1) shrinks every input for a quick look.
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$@"
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TK_BUILD_DIR:-$root/build}
runs=${1:-${RUNS:-5}}
scale=${2:-1}
py=/usr/bin/python3
[ -x "$build/program/tickerine" ] || TK_BUILD_DIR="$build" bash "$root/tools/build.sh" --target tickerine tk_data

work=$(mktemp -d)
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

scaled() { awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d", n * s }'; }

# The program folder of its own: an import writes the custom catalogue there. No tips window.
cp -a "$build/program" "$work/program"
rm -f "$work/program/tips.txt"
program="$work/program/tickerine"

mkdir -p "$work/entries" "$work/feeds" "$work/opml"
"$py" - "$work" "$(scaled 100000)" "$(scaled 100000)" "$(scaled 20000)" <<'EOF'
import datetime, sys
work, entries, feeds, outlines = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
head = '<?xml version="1.0" encoding="UTF-8"?>\r\n\r\n<velmoranews\r\n mainwidth="468"\r\n mainheight="60"\r\n'
with open(work + "/entries/news.xml", "w", newline="") as f:
    f.write(head + ' external="false"\r\n newsurl1="news.txt"\r\n></velmoranews>')
first = datetime.date(1900, 1, 1)
months = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()
with open(work + "/entries/news.txt", "w", newline="") as f:
    f.write('<?xml version="1.0"?>\r\n<rss version="2.0">\r\n<channel>\r\n')
    for i in range(entries):
        d = first + datetime.timedelta(days=i // 3)
        f.write('<item>\r\n<title>Headline %d</title>\r\n<author>Editor</author>\r\n' % i)
        f.write('<pubDate>%02d %s %04d  3:05 pm</pubDate>\r\n' % (d.day, months[d.month - 1], d.year))
        f.write('<description>Body of entry %d &lt;b&gt;bold&lt;/b&gt;</description>\r\n</item>\r\n' % i)
    f.write('</channel>\r\n</rss>\r\n')
with open(work + "/feeds/news.xml", "w", newline="") as f:
    f.write(head + ' external="true"\r\n')
    for i in range(1, feeds + 1):
        f.write(' newsurl%d="http://feeds%d.example/rss?a=1&amp;b=2"\r\n' % (i, i))
    f.write('></velmoranews>')
with open(work + "/opml/feeds.opml", "w") as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n<opml version="1.0">\n<head><title>Feeds</title></head>\n<body>\n')
    for i in range(outlines):
        f.write('<outline text="Feed %d" title="Feed %d" type="rss" xmlUrl="http://example.org/%d/rss.xml" '
                'htmlUrl="http://example.org/%d/"/>\n' % (i, (i * 7919) % outlines, i, i))
    f.write('</body>\n</opml>\n')
EOF
cp -a "$work/entries" "$work/entries2"

home="$work/home"
run_env() {
  env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime" TICKERINE_NO_DIALOGS=1 "$@"
}

# ask COMMAND [SECOND-START-FILE]: sends a command to the probe (and hands the file to the
# running program as a second start does); prints the longest wait it answers with.
ask() {
  local before
  before=$(grep -c '^done ' "$work/out" || true)
  echo "$1" >&3
  [ -z "${2:-}" ] || run_env "$program" "$2" >/dev/null 2>&1
  for _ in $(seq 1200); do
    if [ "$(grep -c '^done ' "$work/out" || true)" -gt "$before" ]; then
      grep '^done ' "$work/out" | tail -n 1 | cut -d' ' -f2
      return
    fi
    kill -0 "$program_pid" 2>/dev/null || { echo "the program ended during: $1" >&2; cat "$work/err" >&2; exit 1; }
    sleep 0.1
  done
  echo "no answer to: $1" >&2
  cat "$work/err" >&2
  exit 1
}

one_run() {
  rm -rf "$home" "$work/program/opml" "$work/program/my custom news sources.xml"
  mkdir -p "$home/runtime" "$work/program/opml"
  chmod 700 "$home/runtime"
  rm -f "$work/cmd" && mkfifo "$work/cmd"
  : > "$work/out"
  run_env TICKERINE_STALL_PROBE=1 "$program" < "$work/cmd" > "$work/out" 2> "$work/err" &
  program_pid=$!
  exec 3> "$work/cmd"
  ask "idle 1500" >/dev/null # the first paint and the catalogue's first layout
  idle=$(ask "idle 1000")
  feeds=$(ask "expect-open $work/feeds/news.xml" "$work/feeds/news.xml")
  entries=$(ask "expect-open $work/entries/news.xml" "$work/entries/news.xml")
  replaced=$(ask "expect-open $work/entries2/news.xml" "$work/entries2/news.xml")
  import=$(ask "import $work/opml/feeds.opml")
  exec 3>&-
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
  echo "$idle $entries $feeds $import $replaced" >> "$work/results"
  echo "run $1 (ms): idle $idle, open 100k feeds $feeds, open 100k entries $entries, again in their place $replaced, import 20k feeds $import"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: > "$work/results"
for i in $(seq "$runs"); do
  one_run "$i"
done
column_median() { awk -v c="$1" '{ print $c }' "$work/results" | median; }
echo "load: $(uptime | sed 's/.*load average: //')"
printf 'longest GUI stall, median of %s runs (ms): idle %s (anchor); open 100k feeds %s; open 100k entries %s; again in their place %s; import 20k feeds %s (target: each at most 100)\n' \
  "$runs" "$(column_median 1)" "$(column_median 3)" "$(column_median 2)" "$(column_median 5)" "$(column_median 4)"
