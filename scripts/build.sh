#!/usr/bin/env bash
# Installs what is missing, then builds the three presets: native (tests, harness), win32 (the
# release napwell.exe) and win64 (practice room, benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/setup.sh
for preset in win32 win64 native; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done
echo "build: napwell.exe is build/win32/app/napwell.exe ($(stat -c %s build/win32/app/napwell.exe) bytes)"
