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
# The builds must exist: WIN32_DIR (napwell.exe, default build/win32, or $NAPWELL_WIN32_DIR) and
# WIN64_DIR (the practice room, default build/win64, or $NAPWELL_WIN64_DIR). The demo's Wine prefix
# is build/demo/wineprefix ($NAPWELL_DEMO_WINEPREFIX), made on first use (about 30 s).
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
# And what the room's transcript answers to napwell's reads (practice/reads_as.h):
#   NAPWELL_DEMO_READS_AS=markup|rendered --reads-as: the lines as said, markup and all (the
#                                         default), or rendered, as a person sees them
# e.g. NAPWELL_DEMO_ECHO=50,1500 NAPWELL_DEMO_LOSE=10 scripts/demo.sh. With a display the same
# behaviours can be switched at any time with the room's commands (echo, lose, slowreads, hang,
# readsas).
# The scripted visit goes on past a line that was lost or did not come within a minute.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

headless=0
if [ "${1:-}" = "--headless" ]; then headless=1; shift; fi
win32_dir=${1:-${NAPWELL_WIN32_DIR:-$repo/build/win32}}
win64_dir=${2:-${NAPWELL_WIN64_DIR:-$repo/build/win64}}
out_dir=$repo/build/demo
napwell_exe=$win32_dir/app/napwell.exe
room_exe=$win64_dir/practice/practice_room.exe
owner=Tarvish

export WINEPREFIX=${NAPWELL_DEMO_WINEPREFIX:-$out_dir/wineprefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

say() { echo "demo: $*"; }

reads_as=${NAPWELL_DEMO_READS_AS:-markup}
case $reads_as in
  markup | rendered) ;;
  *) echo "demo: NAPWELL_DEMO_READS_AS is markup or rendered, not \"$reads_as\"" >&2; exit 2 ;;
esac
room_args=(--room Lobby --signon "$owner" --reads-as "$reads_as")
[ -n "${NAPWELL_DEMO_ECHO:-}" ] && room_args+=(--echo "$NAPWELL_DEMO_ECHO")
[ -n "${NAPWELL_DEMO_LOSE:-}" ] && room_args+=(--lose "$NAPWELL_DEMO_LOSE")
[ -n "${NAPWELL_DEMO_LOSE_NEXT:-}" ] && room_args+=(--lose-next "$NAPWELL_DEMO_LOSE_NEXT")
[ -n "${NAPWELL_DEMO_SLOWREADS:-}" ] && room_args+=(--slowreads "$NAPWELL_DEMO_SLOWREADS")
[ -n "${NAPWELL_DEMO_HANG:-}" ] && room_args+=(--hang "$NAPWELL_DEMO_HANG")

[ -f "$room_exe" ] || { echo "demo: $room_exe is missing; build the win64 preset first" >&2; exit 1; }
if [ -f "$napwell_exe" ]; then has_napwell=1; else
  has_napwell=0
  say "$napwell_exe is missing: starting the practice room alone"
fi
mkdir -p "$out_dir"

xvfb_pid= room_pid= napwell_pid= room_in=
cleanup() {
  set +e
  [ -n "$room_in" ] && exec {room_in}>&-
  [ -n "$napwell_pid" ] && kill "$napwell_pid" 2>/dev/null
  [ -n "$room_pid" ] && kill "$room_pid" 2>/dev/null
  /usr/lib/wine/wineserver -k 2>/dev/null
  /usr/lib/wine/wineserver -w 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT

if [ "$headless" -eq 1 ] || [ -z "${DISPLAY:-}" ]; then
  headless=1
  display_file=$out_dir/xvfb-display
  rm -f "$display_file"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$display_file" \
    2>"$out_dir/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 300); do grep -q . "$display_file" 2>/dev/null && break; sleep 0.1; done
  grep -q . "$display_file" || { echo "demo: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n 1 "$display_file")"
  say "running on Xvfb display $DISPLAY"
fi

# A server left from another display would give the programs the wrong screen.
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w 2>/dev/null || true
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  say "creating the Wine prefix $WINEPREFIX (about 30 s)"
  /usr/lib/wine/wine64 wineboot --init >"$out_dir/wineboot.log" 2>&1
  /usr/lib/wine/wineserver -w
fi

start_napwell() {
  if [ "$has_napwell" -eq 1 ]; then
    /usr/lib/wine/wine "$napwell_exe" 2>"$out_dir/napwell.stderr.log" &
    napwell_pid=$!
  fi
}

if [ "$headless" -eq 0 ]; then
  say "starting the practice room and napwell on $DISPLAY; closing the room ends the demo"
  start_napwell
  if [ -t 0 ]; then
    say "type the room's commands here (help lists them)"
    /usr/lib/wine/wine64 "$room_exe" "${room_args[@]}" 2>"$out_dir/practice_room.stderr.log"
  else
    # The room ends at the end of its input: keep a FIFO open for it until it is closed.
    fifo=$out_dir/room-commands
    rm -f "$fifo"
    mkfifo "$fifo"
    /usr/lib/wine/wine64 "$room_exe" "${room_args[@]}" <"$fifo" \
      2>"$out_dir/practice_room.stderr.log" &
    room_pid=$!
    exec {room_in}>"$fifo"
    cat >&"$room_in" || true
    wait "$room_pid" || true
    room_pid=
  fi
  exit 0
fi

# The scripted visit: the room's commands go through a FIFO, its events into a log.
events=$out_dir/events.log
fifo=$out_dir/room-commands
rm -f "$fifo" "$events"
mkfifo "$fifo"
/usr/lib/wine/wine64 "$room_exe" "${room_args[@]}" <"$fifo" >"$events" \
  2>"$out_dir/practice_room.stderr.log" &
room_pid=$!
exec {room_in}>"$fifo"

tab=$'\t'
command() { printf '%s\n' "$*" >&"$room_in"; }
# Waits until COUNT event lines (default 1) hold the text (a fixed string), 60 s at most. A line
# napwell typed counts once the room shows it or reports it lost, not when it was typed.
await() {
  local text=$1 count=${2:-1}
  for _ in $(seq 600); do
    [ "$(grep -v "^typed${tab}" "$events" | grep -cF -- "$text")" -ge "$count" ] && return 0
    sleep 0.1
  done
  echo "demo: waited in vain for: $text" >&2
  return 1
}

await "ready"
say "practice room ready; $owner signed on in the Lobby"
command "say Visitor hi $owner, are you there?"
if [ "$has_napwell" -eq 1 ]; then
  start_napwell
  await "napwell by tarvish, loaded." && say "napwell loaded"
  command "say $owner adv"
  await "a team kelvor production." || true
  command "say $owner startidle"
  await "napwell by tarvish, started." || true
  await "(u: " || true  # the started line's status line, a second after it
  # Two lines that call the owner: the away window lists them once idling stops.
  command "say Visitor $owner is idling, it seems"
  command "say Pal ${owner,,}, lunch later?"
  command "say Visitor nobody else here"
  command "say $owner stopidle"
  await "napwell by tarvish, stopped." || true
  await "(u: " 2 || true
  sleep 1  # the away window shows right after the stopped pair
else
  command "say Visitor nobody answers"
fi

shot=$out_dir/screenshot.png
import -window root -display "$DISPLAY" "$shot"
command "transcript Lobby"
await "transcript${tab}Lobby${tab}"
say "the Lobby's transcript:"
grep -m 1 "^transcript${tab}Lobby${tab}" "$events" | cut -f 3- | while IFS= read -r escaped; do
  printf '%b' "$escaped" | iconv -f CP1252 -t UTF-8 | sed 's/\r$//; s/^/  /'
done
if [ "$has_napwell" -eq 1 ]; then
  command "say $owner exit"
  await "napwell by tarvish, unloaded." || true
fi
command "quit"
wait "$room_pid" 2>/dev/null || true
room_pid=
say "screenshot: $shot"
