#!/usr/bin/env bash
# CPU cost of one WaitSeconds(1) on the win64 build under wine64, napwell's process and wineserver,
# in the Wine prefix build/bench-prefix (run_under_wine, tests/e2e/run_under_wine.cpp, makes it and
# starts its wineserver).
# Usage: bench/run_wait_cost.sh [rounds]   (after scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build/native/tests/e2e/run_under_wine --prefix build/bench-prefix -- \
  sh -c '/usr/lib/wine/wine64 "$0" "$1" "$NAPWELL_WINESERVER_PID"' \
  build/win64/bench/bench_wait_cost.exe "${1:-10}"
