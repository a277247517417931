#!/usr/bin/env bash
# Builds the Debian package of a Release build folder and holds it to Debian's rules: lintian
# must report no error and no warning, and no hardening tag at all (it shows some of those as
# information only). Also checks what the package must carry beyond lintian's checks.
# Usage: lintian.sh BUILD_FOLDER
set -euo pipefail
build=$1
out=$(mktemp -d "${TMPDIR:-/tmp}/tk-package-XXXXXX")
trap 'rm -rf "$out"' EXIT
fail=0
problem() {
  echo "FAIL: $*"
  fail=1
}

if ! (cd "$build" && cpack -G DEB -B "$out") >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  exit 1
fi
deb=$(ls "$out"/tickerine_*.deb)
echo "package: $(basename "$deb")"

# --fail-on: the exit status says whether any error or warning was found.
if ! lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$out/lintian.txt" 2>&1; then
  problem "lintian reports errors or warnings"
fi
cat "$out/lintian.txt"
grep -E '^[EWI]: .*hardening-' "$out/lintian.txt" && problem "the programs lack hardening flags"

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for path in ./usr/share/doc/tickerine/copyright ./usr/share/doc/tickerine/changelog.gz \
  ./usr/share/man/man1/tickerine.1.gz ./usr/share/man/man1/tickerine-cli.1.gz \
  ./usr/share/mime/packages/com.velmora.Tickerine.xml; do
  grep -qxF "$path" <<<"$contents" || problem "the package lacks $path"
done
dpkg-deb --field "$deb" Depends | grep -qw qt6-wayland || problem "the package does not depend on qt6-wayland"
dpkg-deb --field "$deb" Recommends | grep -qw qt6-translations-l10n ||
  problem "the package does not recommend qt6-translations-l10n (Qt's dialogs in the user's language)"
# The programs have no shared libraries of their own: nothing to run at install or removal.
dpkg-deb --control "$deb" "$out/control"
for script in preinst postinst prerm postrm triggers; do
  [ ! -e "$out/control/$script" ] || problem "the package has a $script: $(tr '\n' ' ' <"$out/control/$script")"
done
exit $fail
