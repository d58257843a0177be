#!/usr/bin/env bash
# Runs every benchmark and prints every figure:
#   - the CPU of one WaitSeconds(1) next to a busy event-pump loop (bench_wait_cost.exe, win64);
#   - the time from an owner's command in the room to napwell's first reply line;
#   - the CPU napwell uses while idling with its scanner watching a full 250-line room, and the
#     whole cost of watching (napwell's, and what the room and the wineserver spend on it);
#   - what one scanner poll costs over a full room of short and of 64 KiB lines (natively);
#   - what reading one line's markup costs, ordinary and hostile lines of up to 64 KiB (natively).
# The second and third run the win64 napwell.exe beside the practice room under Wine, driven from
# Linux.
# Builds nothing: run scripts/build.sh first (or give the directory that holds the native, win32
# and win64 build trees). The first runs under run_under_wine (tests/e2e/run_under_wine.cpp): on
# $DISPLAY when set, else on an Xvfb display of its own.
# With a fourth argument, the path of another build's win64 napwell.exe (the one before a change),
# the latency and the idle CPU are measured for it too in the same run, so that the two can be
# compared on one machine.
# Usage: bench/run_all.sh [build dir] [latency commands per part] [idle seconds] [other napwell.exe]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
commands=${2:-120}
idle_seconds=${3:-120}
other_exe=${4:-}
native=$(realpath -m "$build/native")
win64=$(realpath -m "$build/win64")
for needed in "$native/bench/bench_command_latency" "$native/bench/bench_idle_cpu" \
              "$native/bench/bench_scanner_poll_cost" "$native/bench/bench_markup_cost" \
              "$native/tests/e2e/run_under_wine" "$win64/bench/bench_wait_cost.exe" \
              "$win64/app/napwell.exe" "$win64/practice/practice_room.exe"; do
  [ -x "$needed" ] || { echo "missing $needed: run scripts/build.sh first" >&2; exit 1; }
done

# The end-to-end harness's first lane's Wine prefix, which run_under_wine makes when missing,
# serves every benchmark.
echo "== the CPU of a one-second pause"
"$native/tests/e2e/run_under_wine" -- \
  sh -c '/usr/lib/wine/wine64 "$0" 10 "$NAPWELL_WINESERVER_PID"' "$win64/bench/bench_wait_cost.exe"

# These two start their own display and practice room; they leave the given display alone. The
# idle CPU of the two builds is measured in turns in one room (bench/idle_cpu.cpp), which also
# prints their ratio.
for exe in "$win64/app/napwell.exe" ${other_exe:+"$(realpath "$other_exe")"}; do
  echo
  echo "== owner's command to napwell's first reply line ($exe)"
  NAPWELL_BENCH_EXE=$exe "$native/bench/bench_command_latency" "$commands"
done
echo
echo "== CPU while idling beside a full room${other_exe:+, this build and $other_exe in turns}"
NAPWELL_BENCH_EXE=$win64/app/napwell.exe "$native/bench/bench_idle_cpu" "$idle_seconds" \
  ${other_exe:+"$(realpath "$other_exe")"}
echo
echo "== one scanner poll over a full room"
"$native/bench/bench_scanner_poll_cost"
echo
echo "== reading one line's markup"
"$native/bench/bench_markup_cost"
