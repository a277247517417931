#!/usr/bin/env bash
# Times `tickerine-cli publish` of an output set plus one 50 MB file to a real FTP server
# (Debian's vsftpd, started here on 127.0.0.1 and stopped again) against `curl` uploading the
# same files over one connection the same safe way: each under a temporary name, renamed into
# place once complete. The two run alternately, each first in every other round; prints each
# pair, and the median of the per-pair ratios publish / curl (whole commands), leaving out the
# rounds in which either stalled (see below). Target: at most 1.15.
#
# The server keeps its files in memory (/dev/shm): a site's server does not share the disk of the
# computer that publishes. On one shared disk the writeback of the server's 50 MB every round
# stalls the next local sync or rename of whichever program runs then, and only publish writes
# locally (its save, its record), so only it would pay for the server's disk.
# TK_BENCH_SERVER_ON_DISK=1 keeps the server's folder on the disk beside the others.
# Usage: bash bench/publish_upload.sh [rounds=7]   (uses $TK_BUILD_DIR or build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TK_BUILD_DIR:-$root/build}
cli=$build/program/tickerine-cli
rounds=${1:-7}
[ -x "$cli" ] || { echo "build tickerine-cli first ($cli)" >&2; exit 1; }
vsftpd=/usr/sbin/vsftpd
[ -x "$vsftpd" ] || { echo "bench/publish_upload.sh needs vsftpd: apt-get install -y vsftpd" >&2; exit 1; }
command -v curl >/dev/null || { echo "bench/publish_upload.sh needs curl: apt-get install -y curl" >&2; exit 1; }
getent passwd ftp >/dev/null || { echo "vsftpd's anonymous user 'ftp' is missing (reinstall vsftpd)" >&2; exit 1; }

work=$(mktemp -d)
chmod 755 "$work"
server_root=$work/root
if [ "${TK_BENCH_SERVER_ON_DISK:-0}" != 1 ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  server_root=$(mktemp -d -p /dev/shm)
  chmod 755 "$server_root"
fi
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work" "$server_root"
}
trap cleanup EXIT

# A free port on 127.0.0.1.
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

# Anonymous uploads into folders of a root that the server itself may not write (vsftpd refuses
# a writable anonymous root); renames and deletes allowed, as a site's account has them.
mkdir -p "$server_root" "$work/source" "$work/out" "$work/empty"
cat >"$work/vsftpd.conf" <<CONF
listen=YES
listen_ipv6=NO
listen_address=127.0.0.1
listen_port=$port
background=NO
anonymous_enable=YES
no_anon_password=YES
anon_root=$server_root
write_enable=YES
anon_upload_enable=YES
anon_mkdir_write_enable=YES
anon_other_write_enable=YES
anon_world_readable_only=NO
anon_umask=022
local_enable=NO
connect_from_port_20=NO
pasv_enable=YES
pasv_address=127.0.0.1
xferlog_enable=NO
dirmessage_enable=NO
seccomp_sandbox=NO
secure_chroot_dir=$work/empty
ftpd_banner=bench
CONF
"$vsftpd" "$work/vsftpd.conf" >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 50); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then break; fi
  kill -0 "$server_pid" 2>/dev/null || { echo "vsftpd did not start:" >&2; cat "$work/server.log" >&2; exit 1; }
  sleep 0.1
done

# A My News entry shows the 50 MB file, so the set uploads it with the news file. (A background
# picture would have to decode as one: the set leaves out what does not.)
printf '<?xml version="1.0" encoding="UTF-8"?>\r\n\r\n<velmoranews\r\n newsurl1="ticker.txt"\r\n></velmoranews>' \
  >"$work/source/ticker.xml"
printf '<?xml version="1.0"?>\r\n<rss version="2.0">\r\n<channel>\r\n<item>\r\n<title>Big</title>\r\n%s\r\n</item>\r\n</channel>\r\n</rss>\r\n' \
  '<description>&lt;img src="big.jpg"&gt;</description>' >"$work/source/ticker.txt"
head -c $((50 * 1024 * 1024)) /dev/urandom >"$work/source/big.jpg"

fresh_folders() {
  rm -rf "$server_root/tk" "$server_root/curl"
  mkdir -p "$server_root/tk" "$server_root/curl"
  chown ftp "$server_root/tk" "$server_root/curl"
}

now() { date +%s.%N; }
publish() {
  TICKERINE_PASSWORD=anything QT_QPA_PLATFORM=offscreen "$cli" publish --open "$work/source/ticker.xml" \
    "$work/out/ticker.xml" --host 127.0.0.1 --port "$port" --user anonymous --remote-folder /tk
}

# The files that publish uploads, from a first publish.
fresh_folders
publish >"$work/publish.log" 2>&1 || { cat "$work/publish.log" >&2; exit 1; }
mapfile -t files < <(sed -n 's/^UPLOADING: //p' "$work/publish.log")
[ "${#files[@]}" -gt 0 ] || { echo "publish named no files:" >&2; cat "$work/publish.log" >&2; exit 1; }
bytes=$(du -cb "${files[@]}" | tail -1 | cut -f1)

# curl: one invocation, one connection; each file up under NAME.tickerine-part, then renamed.
curl_args=()
for f in "${files[@]}"; do
  name=$(basename "$f")
  [ "${#curl_args[@]}" -eq 0 ] || curl_args+=(--next)
  curl_args+=(-s -S -T "$f" "ftp://anonymous:anything@127.0.0.1:$port/curl/$name.tickerine-part"
    -Q "-RNFR $name.tickerine-part" -Q "-RNTO $name")
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratios=() pub_times=() curl_times=()
timed_publish() {
  local start
  start=$(now)
  publish >"$work/publish.log" 2>&1 || { cat "$work/publish.log" >&2; exit 1; }
  p=$(echo "$(now) - $start" | bc)
}
timed_curl() {
  local start
  start=$(now)
  curl "${curl_args[@]}"
  c=$(echo "$(now) - $start" | bc)
}
for round in $(seq "$rounds"); do
  fresh_folders
  # Each goes first in every other round, so that neither always runs just after the other.
  if [ $((round % 2)) -eq 1 ]; then
    timed_publish
    timed_curl
  else
    timed_curl
    timed_publish
  fi
  cmp -s "$server_root/tk/big.jpg" "$work/source/big.jpg" || { echo "big.jpg did not arrive whole (publish)" >&2; exit 1; }
  cmp -s "$server_root/curl/big.jpg" "$work/source/big.jpg" || { echo "big.jpg did not arrive whole (curl)" >&2; exit 1; }
  leftover=$(find "$server_root/tk" "$server_root/curl" -name '*.tickerine-part' | head -1)
  [ -z "$leftover" ] || { echo "a temporary file was left behind: $leftover" >&2; exit 1; }
  printf 'round %d: %d files, %d bytes; tickerine-cli publish %.3f s, curl %.3f s\n' "$round" "${#files[@]}" "$bytes" "$p" "$c"
  pub_times+=("$p") curl_times+=("$c")
done
# A round in which either program stalled (half a second or more over its own fastest round;
# libcurl 7.88 sometimes waits a second or more for a data connection it decided to open) says
# nothing about the upload: its pair is left out of the ratio, whichever program stalled.
pub_fastest=$(printf '%s\n' "${pub_times[@]}" | sort -n | head -1)
curl_fastest=$(printf '%s\n' "${curl_times[@]}" | sort -n | head -1)
pub_stalls=0 curl_stalls=0
for i in "${!pub_times[@]}"; do
  p=${pub_times[$i]} c=${curl_times[$i]}
  stalled=0
  if [ "$(echo "$p > $pub_fastest + 0.5" | bc)" -eq 1 ]; then pub_stalls=$((pub_stalls + 1)) stalled=1; fi
  if [ "$(echo "$c > $curl_fastest + 0.5" | bc)" -eq 1 ]; then curl_stalls=$((curl_stalls + 1)) stalled=1; fi
  [ "$stalled" -eq 1 ] || ratios+=("$(echo "scale=4; $p / $c" | bc)")
done
if [ "${#ratios[@]}" -eq 0 ]; then
  echo "every round stalled: no ratio" >&2
  exit 1
fi
where="on disk"
[ "$server_root" = "$work/root" ] || where="in memory ($(dirname "$server_root"))"
echo "load: $(uptime | sed 's/.*load average: //'); the server's files $where"
if [ $((pub_stalls + curl_stalls)) -gt 0 ]; then
  echo "left out: $((rounds - ${#ratios[@]})) of $rounds rounds, in which publish stalled $pub_stalls times and curl $curl_stalls times"
fi
printf 'upload to vsftpd: publish median %.3f s, curl (temporary names and renames) median %.3f s; median of per-pair ratios %.2f (target at most 1.15)\n' \
  "$(printf '%s\n' "${pub_times[@]}" | median)" "$(printf '%s\n' "${curl_times[@]}" | median)" \
  "$(printf '%s\n' "${ratios[@]}" | median)"
