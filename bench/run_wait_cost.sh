#!/usr/bin/env bash
# CPU cost of one WaitSeconds(1) on the win64 build under wine64, napwell's process and wineserver.
# Usage: bench/run_wait_cost.sh [rounds]   (after scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
export WINEPREFIX=${WINEPREFIX:-$PWD/build/bench-prefix} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
[ -d "$WINEPREFIX" ] || /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
/usr/lib/wine/wineserver -p
trap '/usr/lib/wine/wineserver -k' EXIT
server_pid=$(pgrep -n wineserver)
/usr/lib/wine/wine64 build/win64/bench/bench_wait_cost.exe "${1:-10}" "$server_pid"
