#!/usr/bin/env bash
# Times `tickerine-cli publish` of an output set plus one 50 MB file to a local FTP server
# against `curl -T` of the same files to the same server, in the same run, and prints both.
# Usage: bash bench/publish_upload.sh [rounds]   (uses $TK_BUILD_DIR or build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TK_BUILD_DIR:-$root/build}
cli=$build/program/tickerine-cli
rounds=${1:-3}
[ -x "$cli" ] || { echo "build tickerine-cli first ($cli)" >&2; exit 1; }

work=$(mktemp -d)
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/root" "$work/source" "$work/out"
/usr/bin/python3 "$root/tools/servers/ftp_server.py" --root "$work/root" >"$work/server.out" 2>"$work/server.err" &
server_pid=$!
for _ in $(seq 100); do grep -q LISTENING "$work/server.out" 2>/dev/null && break; sleep 0.1; done
port=$(awk '/LISTENING/ {print $2}' "$work/server.out")
[ -n "$port" ] || { echo "the FTP server did not start" >&2; cat "$work/server.err" >&2; exit 1; }

# A My News entry shows the 50 MB file, so the set uploads it with the news file. (A background
# picture would have to decode as one: the set leaves out what does not.)
printf '<?xml version="1.0" encoding="UTF-8"?>\r\n\r\n<velmoranews\r\n newsurl1="ticker.txt"\r\n></velmoranews>' \
  >"$work/source/ticker.xml"
printf '<?xml version="1.0"?>\r\n<rss version="2.0">\r\n<channel>\r\n<item>\r\n<title>Big</title>\r\n%s\r\n</item>\r\n</channel>\r\n</rss>\r\n' \
  '<description>&lt;img src="big.jpg"&gt;</description>' >"$work/source/ticker.txt"
head -c $((50 * 1024 * 1024)) /dev/urandom >"$work/source/big.jpg"

now() { date +%s.%N; }
best_publish=""
best_curl=""
best_save=""
for round in $(seq "$rounds"); do
  rm -rf "$work/root/"*
  mkdir -p "$work/root/tk" "$work/root/curl"
  start=$(now)
  TICKERINE_PASSWORD=secret QT_QPA_PLATFORM=offscreen "$cli" publish --open "$work/source/ticker.xml" \
    "$work/out/ticker.xml" --host 127.0.0.1 --port "$port" --user user --remote-folder /tk >"$work/publish.log" 2>&1 \
    || { cat "$work/publish.log" >&2; exit 1; }
  publish=$(echo "$(now) - $start" | bc)
  # The same command without the transfer, to tell the two apart: its start-up, the loading of
  # its network half and the output set, then a connection that a closed port refuses at once.
  start=$(now)
  TICKERINE_PASSWORD=secret QT_QPA_PLATFORM=offscreen "$cli" publish --open "$work/source/ticker.xml" \
    "$work/out/ticker.xml" --host 127.0.0.1 --port 1 --user user --remote-folder /tk >/dev/null 2>&1 || true
  save=$(echo "$(now) - $start" | bc)
  files=$(sed -n 's/^UPLOADING: //p' "$work/publish.log" | paste -sd, -)
  count=$(echo "$files" | tr ',' '\n' | wc -l)
  start=$(now)
  curl -s -T "{$files}" "ftp://user:secret@127.0.0.1:$port/curl/"
  curl_time=$(echo "$(now) - $start" | bc)
  cmp -s "$work/root/tk/big.jpg" "$work/source/big.jpg" || { echo "big.jpg did not arrive whole" >&2; exit 1; }
  printf 'round %d: %d files, %d bytes; tickerine-cli publish %.3f s (of which all but the transfer %.3f s), curl -T %.3f s\n' \
    "$round" "$count" "$(du -cb $(echo "$files" | tr ',' ' ') | tail -1 | cut -f1)" "$publish" "$save" "$curl_time"
  if [ -z "$best_publish" ] || (($(echo "$publish < $best_publish" | bc))); then best_publish=$publish; fi
  if [ -z "$best_save" ] || (($(echo "$save < $best_save" | bc))); then best_save=$save; fi
  if [ -z "$best_curl" ] || (($(echo "$curl_time < $best_curl" | bc))); then best_curl=$curl_time; fi
done
ratio=$(echo "scale=3; $best_publish / $best_curl" | bc)
upload_ratio=$(echo "scale=3; ($best_publish - $best_save) / $best_curl" | bc)
printf 'best: tickerine-cli publish %.3f s, all but the transfer %.3f s, curl -T %.3f s\n' "$best_publish" "$best_save" "$best_curl"
printf 'ratio, whole command: %s; upload part (publish - all but the transfer): %s (target: at most 1.1)\n' "$ratio" "$upload_ratio"
