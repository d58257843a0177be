#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs each for
# the given number of seconds (default 300). New corpus entries stay in build/fuzz; a crash input
# is written to the working directory, and belongs in tests/fuzz/corpus/<target>/ once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
cmake --preset fuzz -DNAPWELL_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
# Each target runs on one core, so as many run at once as the machine has cores.
ctest --test-dir build/fuzz -L fuzz --output-on-failure -j "$(nproc)"
