#!/usr/bin/env bash
# Makes a release from the committed tree: builds the 32-bit napwell.exe in a build directory of
# its own (build/release, made anew) and writes dist/ anew:
#   dist/napwell-VERSION-win32.zip   napwell.exe and README.txt
#   dist/napwell.exe                 the same exe, for checking one taken out of the archive
#   dist/SHA256SUMS                  the SHA-256 of both, in sha256sum's format
# VERSION is project(napwell VERSION ...) in CMakeLists.txt. The same commit gives the same bytes
# with the same Debian 12 packages (README.md, "Releases"). The archive's entries are dated with
# the commit's time, or SOURCE_DATE_EPOCH when it is set; a tree outside git must set it.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd -P)
cd "$repo"
build=build/release
dist=dist

fail() { echo "release: $*" >&2; exit 1; }

for tool in cmake make i686-w64-mingw32-g++-posix i686-w64-mingw32-windres zip sha256sum; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/setup.sh installs it"
done

commit=
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$repo" ]; then
  [ -z "$(git status --porcelain)" ] ||
    fail "the work tree has changes that are not committed; a release is made from a commit"
  commit=$(git rev-parse HEAD)
  SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
fi
[ -n "${SOURCE_DATE_EPOCH:-}" ] ||
  fail "$repo is not a git checkout: set SOURCE_DATE_EPOCH (seconds since 1970) for the archive"
entries_date=$SOURCE_DATE_EPOCH

# The build does not see SOURCE_DATE_EPOCH: ld would take it for the PE header's time stamp and
# so hide a lost --no-insert-timestamp. The exe is any build's of this commit, whatever the date.
rm -rf "$build" "$dist"
env -u SOURCE_DATE_EPOCH cmake --preset win32 -B "$build" >/dev/null
env -u SOURCE_DATE_EPOCH cmake --build "$build" --target napwell -j "$(nproc)"

version_header=$build/ui/generated/napwell_version.h
version=$(sed -n 's/^#define NAPWELL_VERSION_TEXT "\(.*\)"$/\1/p' "$version_header")
[ -n "$version" ] || fail "no version in $version_header"
bash scripts/package_release.sh "$build/app/napwell.exe" "$build/app/README.txt" "$version" \
  "$entries_date" "$dist"

echo "release: napwell $version${commit:+ from commit $commit}"
echo "release: entries dated $(date -u -d "@$entries_date" '+%Y-%m-%d %H:%M:%S') UTC" \
  "(SOURCE_DATE_EPOCH=$entries_date)"
dpkg-query -W -f 'release: built with ${Package} ${Version}\n' g++-mingw-w64-i686-posix \
  gcc-mingw-w64-i686-posix mingw-w64-i686-dev binutils-mingw-w64-i686 cmake zip 2>/dev/null || true
sed 's/^/release: /' "$dist/SHA256SUMS"
