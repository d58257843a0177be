#!/usr/bin/env bash
# Setup's decisions over apt sources of every form, each case a file-system root built in a
# temporary directory: which mirror it finds for the release, whether backports is already there.
set -uo pipefail
source "$(dirname "$0")/../../scripts/apt_sources.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# make_root NAME FILE CONTENT [FILE CONTENT ...]: a root whose etc/apt holds the given files.
make_root() {
  local root="$work/$1"; shift
  mkdir -p "$root/etc/apt/sources.list.d"
  while [ $# -gt 0 ]; do
    printf '%s\n' "$2" > "$root/etc/apt/$1"
    shift 2
  done
  echo "$root"
}

expect() {
  local what=$1 wanted=$2 got=$3
  if [ "$wanted" != "$got" ]; then
    echo "FAIL $what: wanted '$wanted', got '$got'"
    failures=$((failures + 1))
  else
    echo "ok   $what"
  fi
}

mirror_of() { apt_mirror_for "$1" bookworm || echo "<none>"; }
backports_of() { if apt_has_suite "$1" bookworm-backports; then echo yes; else echo no; fi; }

deb822_main='Types: deb
# http://snapshot.example/archive/debian/20250520T000000Z
URIs: http://mirror.example/debian/
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main'

# name | mirror wanted | backports wanted | files (path content ...)
check() {
  local name=$1 mirror=$2 backports=$3; shift 3
  local root
  root=$(make_root "$name" "$@")
  expect "$name: mirror" "$mirror" "$(mirror_of "$root")"
  expect "$name: backports present" "$backports" "$(backports_of "$root")"
}

check one-line http://one.example/debian no \
  sources.list '# deb http://commented.example/debian bookworm main
deb http://one.example/debian bookworm main
deb http://one.example/debian-security bookworm-security main'
check one-line-with-options http://opts.example/debian no \
  sources.list 'deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://opts.example/debian/ bookworm main contrib'
check deb822-only http://mirror.example/debian no \
  sources.list.d/debian.sources "$deb822_main"
check deb822-security-first http://mirror.example/debian no \
  sources.list.d/a.sources 'Types: deb
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main' \
  sources.list.d/b.sources "$deb822_main"
check deb822-disabled-stanza http://live.example/debian no \
  sources.list.d/debian.sources 'Types: deb
URIs: http://off.example/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb-src deb
URIs: http://live.example/debian
Suites: bookworm
Components: main'
check deb-src-only "<none>" no \
  sources.list 'deb-src http://src.example/debian bookworm main'
check both-forms http://one.example/debian yes \
  sources.list 'deb http://one.example/debian bookworm main' \
  sources.list.d/debian.sources "$deb822_main" \
  sources.list.d/backports.list 'deb http://one.example/debian bookworm-backports main'
check deb822-with-backports http://mirror.example/debian yes \
  sources.list.d/debian.sources "$deb822_main" \
  sources.list.d/backports.sources 'Types: deb
URIs: http://mirror.example/debian
Suites: bookworm-backports
Components: main'
check none "<none>" no
check only-security "<none>" no \
  sources.list.d/security.sources 'Types: deb
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main'
check disabled-files-ignored http://mirror.example/debian no \
  sources.list.d/debian.sources "$deb822_main" \
  sources.list.d/other.list.disabled 'deb http://other.example/debian bookworm main'

stanza=$(backports_stanza http://mirror.example/debian bookworm)
root=$(make_root added sources.list.d/debian.sources "$deb822_main" sources.list.d/backports.sources "$stanza")
expect "added stanza is read back as backports of the same mirror" yes "$(backports_of "$root")"

message=$(no_mirror_message bookworm)
case $message in
  *"Suites: bookworm-backports"*"run setup again"*) expect "no-mirror message says what to add" yes yes ;;
  *) expect "no-mirror message says what to add" yes "no: $message" ;;
esac

loader="$work/loader"
printf '#!/bin/sh\nexit 0\n' > "$loader"; chmod +x "$loader"
expect "a loader that runs" yes "$(runs_i386 "$loader" && echo yes || echo no)"
printf '#!/bin/sh\nexit 126\n' > "$loader"
expect "a loader that cannot execute" no "$(runs_i386 "$loader" && echo yes || echo no)"
expect "no loader" no "$(runs_i386 "$work/missing" && echo yes || echo no)"

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
