#!/usr/bin/env bash
# Installs what is missing, then builds the three presets: native (tests, harness), win32 (the
# release napwell.exe) and win64 (practice room, benchmarks).
# `build.sh tests-first` builds of win64 only the programs the end-to-end tests run (the practice
# room and its transcript reader), and of native only the test programs of tests/e2e (the
# end-to-end tests, the prefix maker, and the harness's and the practice room protocol's unit
# tests); `cmake --build --preset win64` and `--preset native` build the rest (the x86_64
# napwell.exe, the benchmarks, the other unit tests) afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

win64_targets=()
native_targets=()
case "${1:-all}" in
  all) ;;
  tests-first)
    win64_targets=(--target practice_room transcript_reader)
    native_targets=(--target napwell_e2e_tests prepare_wine_prefix e2e_harness_tests
      practice_protocol_tests)
    ;;
  *) echo "usage: build.sh [all|tests-first]" >&2; exit 2 ;;
esac

bash scripts/setup.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$jobs"
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j "$jobs" "${win64_targets[@]}"
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs" "${native_targets[@]}"
echo "build: napwell.exe is build/win32/app/napwell.exe ($(stat -c %s build/win32/app/napwell.exe) bytes)"
