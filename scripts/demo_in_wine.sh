#!/usr/bin/env bash
# The demo's programs, started by scripts/demo.sh under run_under_wine (Xvfb or the person's
# display, the demo's Wine prefix and its wineserver are up):
#
#   scripts/demo_in_wine.sh HEADLESS NAPWELL_EXE ROOM_EXE OUT_DIR
#
# HEADLESS 0: the room and napwell on the person's display, the room's commands from this
# terminal; 1: the scripted visit on Xvfb. The room's options come from the NAPWELL_DEMO_*
# variables (scripts/demo.sh).
set -euo pipefail
headless=$1
napwell_exe=$2
room_exe=$3
out_dir=$4
owner=Tarvish

say() { echo "demo: $*"; }

room_args=(--room Lobby --signon "$owner" --reads-as "${NAPWELL_DEMO_READS_AS:-rendered}")
[ -n "${NAPWELL_DEMO_ECHO:-}" ] && room_args+=(--echo "$NAPWELL_DEMO_ECHO")
[ -n "${NAPWELL_DEMO_LOSE:-}" ] && room_args+=(--lose "$NAPWELL_DEMO_LOSE")
[ -n "${NAPWELL_DEMO_LOSE_NEXT:-}" ] && room_args+=(--lose-next "$NAPWELL_DEMO_LOSE_NEXT")
[ -n "${NAPWELL_DEMO_SLOWREADS:-}" ] && room_args+=(--slowreads "$NAPWELL_DEMO_SLOWREADS")
[ -n "${NAPWELL_DEMO_HANG:-}" ] && room_args+=(--hang "$NAPWELL_DEMO_HANG")

if [ -f "$napwell_exe" ]; then has_napwell=1; else
  has_napwell=0
  say "$napwell_exe is missing: starting the practice room alone"
fi
room_in=
# run_under_wine ends the Wine programs once this script ends.
trap '[ -z "$room_in" ] || exec {room_in}>&-' EXIT

[ "$headless" -eq 1 ] && say "running on Xvfb display $DISPLAY"

start_napwell() {
  if [ "$has_napwell" -eq 1 ]; then
    /usr/lib/wine/wine "$napwell_exe" 2>"$out_dir/napwell.stderr.log" &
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
say "screenshot: $shot"
