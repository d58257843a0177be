#!/usr/bin/env bash
# Runs napwell beside the practice room under Wine.
#
#   scripts/demo.sh [--headless] [WIN32_DIR [WIN64_DIR]]
#
# With a display ($DISPLAY) the two programs open there: play the room with its panel, or type the
# room's commands (e.g. "say Tarvish startidle", "help") here; closing the room ends the demo.
# Without a display, or with --headless, they run on Xvfb through a short scripted visit: the
# owner signs on, visitors talk, the owner gives napwell a few chat commands and idles a while
# (two visitors call the owner meanwhile, so the away window shows when idling stops); then the room's
# transcript is printed and a screenshot saved (its path is printed).
# The builds must exist: WIN32_DIR (napwell.exe, default build/win32, or $NAPWELL_WIN32_DIR),
# WIN64_DIR (the practice room, default build/win64, or $NAPWELL_WIN64_DIR) and the native build
# (build/native, or $NAPWELL_NATIVE_DIR), whose run_under_wine starts Xvfb and Wine for the demo
# (tests/e2e/run_under_wine.cpp). The demo's Wine prefix is build/demo/wineprefix
# ($NAPWELL_DEMO_WINEPREFIX), made on first use (about 30 s).
#
# The room can behave like a client on a network from the start (practice/network_commands.h); each
# variable, when set, becomes the room's option of that name:
#   NAPWELL_DEMO_ECHO=MS or MIN,MAX       --echo: the owner's lines (napwell's too) show only after
#                                         the host's echo, a fixed or a random delay in ms
#   NAPWELL_DEMO_LOSE=PERCENT[,SEED]      --lose: the host drops that share of the owner's lines
#   NAPWELL_DEMO_LOSE_NEXT=N              --lose-next: the host drops the owner's next N lines
#   NAPWELL_DEMO_SLOWREADS=MS[,SECONDS]   --slowreads: the transcript answers each read MS ms late
#   NAPWELL_DEMO_HANG=SECONDS[,AFTER]     --hang: the room answers nothing for SECONDS seconds,
#                                         AFTER seconds after it started
# And what the room's transcript holds, and so what napwell's reads get (practice/reads_as.h):
#   NAPWELL_DEMO_READS_AS=rendered|markup --reads-as: the lines rendered, as a person sees them,
#                                         each run in its style (the default), or as said, markup
#                                         and all
# e.g. NAPWELL_DEMO_ECHO=50,1500 NAPWELL_DEMO_LOSE=10 scripts/demo.sh. With a display the same
# behaviours can be switched at any time with the room's commands (echo, lose, slowreads, hang,
# readsas).
# The scripted visit goes on past a line that was lost or did not come within a minute.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

headless=0
if [ "${1:-}" = "--headless" ]; then headless=1; shift; fi
[ -n "${DISPLAY:-}" ] || headless=1
win32_dir=${1:-${NAPWELL_WIN32_DIR:-$repo/build/win32}}
win64_dir=${2:-${NAPWELL_WIN64_DIR:-$repo/build/win64}}
native_dir=${NAPWELL_NATIVE_DIR:-$repo/build/native}
out_dir=$repo/build/demo
run_under_wine=$native_dir/tests/e2e/run_under_wine
room_exe=$win64_dir/practice/practice_room.exe

reads_as=${NAPWELL_DEMO_READS_AS:-rendered}
case $reads_as in
  markup | rendered) ;;
  *) echo "demo: NAPWELL_DEMO_READS_AS is markup or rendered, not \"$reads_as\"" >&2; exit 2 ;;
esac
[ -f "$room_exe" ] || { echo "demo: $room_exe is missing; build the win64 preset first" >&2; exit 1; }
[ -x "$run_under_wine" ] ||
  { echo "demo: $run_under_wine is missing; build the native preset first" >&2; exit 1; }
mkdir -p "$out_dir"

wine_args=(--prefix "${NAPWELL_DEMO_WINEPREFIX:-$out_dir/wineprefix}" --log-dir "$out_dir")
[ "$headless" -eq 1 ] && wine_args+=(--xvfb)
exec "$run_under_wine" "${wine_args[@]}" -- "$repo/scripts/demo_in_wine.sh" "$headless" \
  "$win32_dir/app/napwell.exe" "$room_exe" "$out_dir"
