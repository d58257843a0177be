#!/usr/bin/env bash
# Installs what is missing, then builds the three presets: native (tests, harness), win32 (the
# release napwell.exe) and win64 (practice room, benchmarks).
# `build.sh tests-first` builds of win64 only the programs the end-to-end tests run (the practice
# room and its transcript reader); `cmake --build --preset win64` builds the rest (the x86_64
# napwell.exe and the benchmarks) afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

win64_targets=()
case "${1:-all}" in
  all) ;;
  tests-first) win64_targets=(--target practice_room transcript_reader) ;;
  *) echo "usage: build.sh [all|tests-first]" >&2; exit 2 ;;
esac

bash scripts/setup.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$jobs"
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j "$jobs" "${win64_targets[@]}"
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
echo "build: napwell.exe is build/win32/app/napwell.exe ($(stat -c %s build/win32/app/napwell.exe) bytes)"
