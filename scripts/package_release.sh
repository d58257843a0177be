#!/usr/bin/env bash
# Packs a built napwell.exe and its README.txt into DIST_DIR (made if missing):
#   napwell-VERSION-win32.zip, napwell.exe and SHA256SUMS (the SHA-256 of both)
# The archive is the same bytes for the same two files: fixed order and modes, no owner ids or
# Unix time stamps, every entry dated at DATE (seconds since 1970, UTC).
# usage: package_release.sh EXE README VERSION DATE DIST_DIR
set -euo pipefail
[ $# -eq 5 ] || { echo "usage: package_release.sh EXE README VERSION DATE DIST_DIR" >&2; exit 2; }
exe=$1
readme=$2
version=$3
entries_date=$4
dist=$5
zip_name=napwell-$version-win32.zip

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$exe" "$stage/napwell.exe"
cp "$readme" "$stage/README.txt"
chmod 0755 "$stage/napwell.exe"
chmod 0644 "$stage/README.txt"
touch -d "@$entries_date" "$stage/napwell.exe" "$stage/README.txt"
mkdir -p "$dist"
dist=$(cd "$dist" && pwd -P)
rm -f "$dist/$zip_name"
# -X leaves out owner ids and Unix time stamps; the entries' DOS dates are local time, so UTC.
(cd "$stage" && TZ=UTC zip -X -q "$dist/$zip_name" napwell.exe README.txt)
cp -p "$stage/napwell.exe" "$dist/"
(cd "$dist" && sha256sum "$zip_name" napwell.exe >SHA256SUMS)
