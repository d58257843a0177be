#!/usr/bin/env bash
# The release is reproducible: scripts/release.sh, run in a copy of the source tree at another
# path, gives the same napwell.exe as the build of the win32 preset in WIN32_BUILD_DIR, byte for
# byte, and packing that other exe gives the same archive; and what the release writes is what a
# download needs (the archive's two files, README.txt in CR LF with the version, SHA256SUMS that
# checks).
# usage: reproducible_release_test.sh SOURCE_DIR WIN32_BUILD_DIR VERSION
set -euo pipefail
source_dir=$1
win32_build=$2
version=$3
started=$SECONDS
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[ -f "$win32_build/app/napwell.exe" ] || { echo "FAIL: build the win32 preset first"; exit 1; }
entries_date=1700000000
copy=$work/a/napwell
mkdir -p "$copy"
tar -C "$source_dir" --exclude=./build --exclude=./dist --exclude=./.git -cf - . |
  tar -C "$copy" -xf -
echo "release.sh in $copy"
if ! SOURCE_DATE_EPOCH=$entries_date bash "$copy/scripts/release.sh" >"$copy.log" 2>&1; then
  tail -n 30 "$copy.log"
  echo "FAIL: scripts/release.sh failed in $copy"
  exit 1
fi
second=$work/second-dist
bash "$source_dir/scripts/package_release.sh" "$win32_build/app/napwell.exe" \
  "$win32_build/app/README.txt" "$version" "$entries_date" "$second"

zip_name=napwell-$version-win32.zip
first=$copy/dist

compare() {
  local name=$1
  if [ ! -f "$first/$name" ] || [ ! -f "$second/$name" ]; then
    fail "dist/$name is missing"
  elif ! cmp -s "$first/$name" "$second/$name"; then
    fail "$name differs between the release built in $copy and the build in $win32_build:" \
         "$(cmp -l "$first/$name" "$second/$name" | wc -l) bytes differ;" \
         "the first (offset from 1, octal bytes):"
    cmp -l "$first/$name" "$second/$name" | head -n 8 || true
  fi
}
compare napwell.exe
if ! cmp -s "$first/napwell.exe" "$second/napwell.exe"; then
  for dist in "$first" "$second"; do
    stamp=$(i686-w64-mingw32-objdump -p "$dist/napwell.exe" | grep -m 1 Time/Date)
    echo "$dist/napwell.exe: PE header $stamp"
  done
fi
compare "$zip_name"

for built in "$copy:$first/napwell.exe" "$source_dir:$win32_build/app/napwell.exe"; do
  if grep -qaF "${built%%:*}" "${built#*:}"; then
    fail "${built#*:} holds its source path ${built%%:*}"
  fi
done

if [ -f "$first/$zip_name" ]; then
  entries=$(unzip -Z1 "$first/$zip_name" | tr '\n' ' ')
  [ "$entries" = "napwell.exe README.txt " ] ||
    fail "the archive holds '$entries', not 'napwell.exe README.txt '"
  unzipped=$work/unzipped
  unzip -q -d "$unzipped" "$first/$zip_name"
  cmp -s "$unzipped/napwell.exe" "$first/napwell.exe" ||
    fail "the archive's napwell.exe is not dist/napwell.exe"
  ! grep -q $'[^\r]$\\|^$' "$unzipped/README.txt" ||
    fail "README.txt has a line that does not end in CR LF"
  [ "$(head -n 1 "$unzipped/README.txt")" = $'napwell '"$version"$' for Windows\r' ] ||
    fail "README.txt's first line is not 'napwell $version for Windows'"
fi

if [ -f "$first/SHA256SUMS" ]; then
  checked=$(cd "$first" && sha256sum -c SHA256SUMS 2>&1) || fail "sha256sum -c SHA256SUMS: $checked"
  [ "$(cut -d ' ' -f 3 "$first/SHA256SUMS" | tr '\n' ' ')" = "$zip_name napwell.exe " ] ||
    fail "SHA256SUMS covers '$(cut -d ' ' -f 3 "$first/SHA256SUMS" | tr '\n' ' ')'"
fi

echo "a release built and compared with the win32 build in $((SECONDS - started)) s"
sha256sum "$first/napwell.exe" "$second/napwell.exe"
[ "$failures" -eq 0 ]
