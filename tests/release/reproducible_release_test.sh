#!/usr/bin/env bash
# The release is reproducible: scripts/release.sh, run in two copies of the source tree at two
# different paths, gives the same napwell.exe and the same archive, byte for byte; and what it
# writes is what a download needs (the archive's two files, README.txt in CR LF with the
# version, SHA256SUMS that checks).
# usage: reproducible_release_test.sh SOURCE_DIR VERSION
set -euo pipefail
source_dir=$1
version=$2
started=$SECONDS
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

copies=("$work/a/napwell" "$work/bb/other/napwell")
for copy in "${copies[@]}"; do
  mkdir -p "$copy"
  tar -C "$source_dir" --exclude=./build --exclude=./dist --exclude=./.git -cf - . | tar -C "$copy" -xf -
  echo "release.sh in $copy"
  if ! SOURCE_DATE_EPOCH=1700000000 bash "$copy/scripts/release.sh" >"$copy.log" 2>&1; then
    tail -n 30 "$copy.log"
    echo "FAIL: scripts/release.sh failed in $copy"
    exit 1
  fi
done

zip_name=napwell-$version-win32.zip
first=${copies[0]}/dist
second=${copies[1]}/dist

compare() {
  local name=$1
  if [ ! -f "$first/$name" ] || [ ! -f "$second/$name" ]; then
    fail "dist/$name is missing"
  elif ! cmp -s "$first/$name" "$second/$name"; then
    fail "dist/$name differs between the builds in ${copies[0]} and ${copies[1]}:" \
         "$(cmp -l "$first/$name" "$second/$name" | wc -l) bytes differ; the first (offset, octal bytes):"
    cmp -l "$first/$name" "$second/$name" | head -n 8
  fi
}
compare napwell.exe
compare "$zip_name"

for copy in "${copies[@]}"; do
  if grep -qaF "$copy" "$copy/dist/napwell.exe"; then
    fail "napwell.exe holds its build path $copy"
  fi
done

if [ -f "$first/$zip_name" ]; then
  entries=$(unzip -Z1 "$first/$zip_name" | tr '\n' ' ')
  [ "$entries" = "napwell.exe README.txt " ] ||
    fail "the archive holds '$entries', not 'napwell.exe README.txt '"
  unzip -p "$first/$zip_name" napwell.exe | cmp -s - "$first/napwell.exe" ||
    fail "the archive's napwell.exe is not dist/napwell.exe"
  if unzip -p "$first/$zip_name" README.txt | grep -q $'[^\r]$\|^$'; then
    fail "README.txt has a line that does not end in CR LF"
  fi
  unzip -p "$first/$zip_name" README.txt | head -n 1 | grep -qF "napwell $version for Windows" ||
    fail "README.txt's first line does not name version $version"
fi

if [ -f "$first/SHA256SUMS" ]; then
  checked=$(cd "$first" && sha256sum -c SHA256SUMS 2>&1) || fail "sha256sum -c SHA256SUMS: $checked"
  [ "$(cut -d ' ' -f 3 "$first/SHA256SUMS" | tr '\n' ' ')" = "$zip_name napwell.exe " ] ||
    fail "SHA256SUMS covers '$(cut -d ' ' -f 3 "$first/SHA256SUMS" | tr '\n' ' ')'"
fi

echo "two releases built and compared in $((SECONDS - started)) s"
sha256sum "$first/napwell.exe" "$second/napwell.exe"
[ "$failures" -eq 0 ]
