#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs each for
# the given number of seconds (default 300). New corpus entries stay in build/fuzz; a crash input
# is written to the working directory, and belongs in tests/fuzz/corpus/<target>/ once fixed.
# A second argument does one half only: "build" (the targets, set to run SECONDS each) or "run"
# (the targets as last built).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
step=${2:-all}
case $step in
  all | build | run) ;;
  *) echo "usage: scripts/fuzz.sh [SECONDS] [build|run]" >&2; exit 2 ;;
esac
if [[ $step != run ]]; then
  cmake --preset fuzz -DNAPWELL_FUZZ_SECONDS="$seconds" >/dev/null
  cmake --build --preset fuzz -j "$(nproc)"
fi
if [[ $step != build ]]; then
  # Each target runs on one core, so as many run at once as the machine has cores.
  ctest --test-dir build/fuzz -L fuzz --output-on-failure -j "$(nproc)"
fi
