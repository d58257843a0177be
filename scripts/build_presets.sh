#!/usr/bin/env bash
# Builds the three presets on a machine that is set up (scripts/setup.sh): win32 (the release
# napwell.exe), win64 (practice room, benchmarks) and native (tests, harness).
# `build_presets.sh tests-first` builds of win64 only the programs the end-to-end tests run (the
# practice room and its transcript reader); `cmake --build --preset win64` builds the rest (the
# x86_64 napwell.exe and the benchmarks) afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

win64_targets=()
case "${1:-all}" in
  all) ;;
  tests-first) win64_targets=(--target practice_room transcript_reader) ;;
  *) echo "usage: build_presets.sh [all|tests-first]" >&2; exit 2 ;;
esac

cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$jobs"
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j "$jobs" "${win64_targets[@]}"
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
echo "build: napwell.exe is build/win32/app/napwell.exe ($(stat -c %s build/win32/app/napwell.exe) bytes)"
