#!/usr/bin/env bash
# Runs every benchmark and prints every figure:
#   - the CPU of one WaitSeconds(1) next to a busy event-pump loop (bench_wait_cost.exe, win64);
#   - the time from an owner's command in the room to napwell's first reply line;
#   - the CPU napwell uses while idling with its scanner watching a full 250-line room;
#   - what one scanner poll costs over a full room of short and of 64 KiB lines (natively);
#   - what reading one line's markup costs, ordinary and hostile lines of up to 64 KiB (natively).
# The second and third run the win64 napwell.exe beside the practice room under Wine, driven from
# Linux.
# Builds nothing: run scripts/build.sh first (or give the directory that holds the native, win32
# and win64 build trees). Uses $DISPLAY when set, else an Xvfb display of its own.
# With a fourth argument, the path of another build's win64 napwell.exe (the one before a change),
# the latency and the idle CPU are measured for it too, one after the other in the same run, so
# that the two can be compared on one machine.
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
              "$native/tests/e2e/prepare_wine_prefix" "$win64/bench/bench_wait_cost.exe" \
              "$win64/app/napwell.exe" "$win64/practice/practice_room.exe"; do
  [ -x "$needed" ] || { echo "missing $needed: run scripts/build.sh first" >&2; exit 1; }
done

# The end-to-end harness's Wine prefix in the native build tree serves every benchmark.
"$native/tests/e2e/prepare_wine_prefix" >/dev/null
export WINEPREFIX=$native/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

xvfb_pid=
cleanup() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
  done
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$n"
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
fi

# The wineserver of this prefix: its working directory is server-<device>-<inode> of the prefix.
wineserver_of_prefix() {
  local dir pid
  dir=$(printf 'server-%x-%x' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
  for pid in $(pgrep wineserver); do
    [ "$(basename "$(readlink "/proc/$pid/cwd" 2>/dev/null)")" = "$dir" ] && echo "$pid" && return
  done
  return 0
}

echo "== the CPU of a one-second pause"
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -p
server_pid=
for _ in $(seq 50); do
  server_pid=$(wineserver_of_prefix)
  [ -n "$server_pid" ] && break
  sleep 0.1
done
/usr/lib/wine/wine64 "$win64/bench/bench_wait_cost.exe" 10 "${server_pid:-0}"
/usr/lib/wine/wineserver -k

# These two start their own display and practice room; they leave the given display alone.
idle_figures=$(mktemp -d)
trap 'cleanup; rm -rf "$idle_figures"' EXIT
build_number=0
for exe in "$win64/app/napwell.exe" ${other_exe:+"$(realpath "$other_exe")"}; do
  echo
  echo "== owner's command to napwell's first reply line ($exe)"
  NAPWELL_BENCH_EXE=$exe "$native/bench/bench_command_latency" "$commands"
  echo
  echo "== CPU while idling beside a full room ($exe)"
  NAPWELL_BENCH_EXE=$exe "$native/bench/bench_idle_cpu" "$idle_seconds" |
    tee "$idle_figures/$build_number"
  build_number=$((build_number + 1))
done
if [ -n "$other_exe" ]; then
  echo
  echo "== the whole cost of watching a full room, this build against $other_exe"
  # The "all three" line of each phase, in the order measured: its share of a core, the number
  # before "%".
  whole_cost() { awk '/^  all three/ { for (i = 1; i < NF; i++) if ($(i + 1) == "%") { print $i; break } }' "$1"; }
  phases=("napwell's window active" "the room's window active")
  n=0
  while read -r this other; do
    awk -v phase="${phases[$n]}" -v this="$this" -v other="$other" 'BEGIN {
      printf "  %s: %.3f %% of a core against %.3f %%, %.2f of it\n", phase, this, other,
             (other > 0 ? this / other : 0) }'
    n=$((n + 1))
  done < <(paste -d ' ' <(whole_cost "$idle_figures/0") <(whole_cost "$idle_figures/1"))
fi
echo
echo "== one scanner poll over a full room"
"$native/bench/bench_scanner_poll_cost"
echo
echo "== reading one line's markup"
"$native/bench/bench_markup_cost"
