#!/usr/bin/env bash
# Installs what is missing and builds the three presets: native (tests, harness), win32 (the
# release napwell.exe) and win64 (practice room, benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

build_preset() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j "$jobs"
}

# On a fresh machine the Windows toolchains and Wine take a minute or more to install, and the
# native preset needs none of them: it builds meanwhile.
bash scripts/setup.sh native
bash scripts/setup.sh &
setup_pid=$!
native_status=0
build_preset native || native_status=$?
wait "$setup_pid"
[ "$native_status" -eq 0 ] || exit "$native_status"
for preset in win32 win64; do build_preset "$preset"; done
echo "build: napwell.exe is build/win32/app/napwell.exe ($(stat -c %s build/win32/app/napwell.exe) bytes)"
