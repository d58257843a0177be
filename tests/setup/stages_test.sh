#!/usr/bin/env bash
# The test command's stage runner (scripts/stages.sh): each case is a small run of stages, and what
# it printed (times left out) and its exit status.
set -uo pipefail
stages=$(cd "$(dirname "$0")/../../scripts" && pwd)/stages.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# run_stages SCRIPT: runs the script after the runner, in a directory of its own; prints its
# output without the seconds, then "exit N".
run_stages() {
  local dir
  dir=$(mktemp -d "$work/run.XXXX")
  (
    cd "$dir" || exit 99
    set -euo pipefail
    # shellcheck source=../../scripts/stages.sh
    source "$stages"
    trap finish_stages EXIT
    eval "$1"
  ) 2>&1 | sed -E 's/ +[0-9]+ s/ N s/'
  echo "exit ${PIPESTATUS[0]}"
}

expect() {
  local what=$1 wanted=$2 got=$3
  if [ "$wanted" != "$got" ]; then
    echo "FAIL $what"
    diff <(echo "$wanted") <(echo "$got") | sed 's/^/     /'
    failures=$((failures + 1))
  else
    echo "ok   $what"
  fi
}

expect "stages run in order; one beside prints its output when joined, after those that followed" \
"=== one
first
=== side (beside the stages that follow; its output comes after them)
=== two
second
=== side (ran beside the others)
beside
=== stage times
one N s
two N s
side N s (beside the others)
exit 0" \
"$(run_stages 'stage one echo first
beside side 0 bash -c "sleep 0.2; echo beside"
stage two echo second
joined side')"

expect "a stage that fails ends the run with its status; one beside still shows its output" \
"=== one
=== side (beside the stages that follow; its output comes after them)
=== two
=== side (ran beside the others)
beside
=== stage times
one N s
side N s (beside the others)
exit 3" \
"$(run_stages 'stage one true
beside side 0 echo beside
stage two bash -c "exit 3"
stage three echo never')"

expect "a stage beside that failed ends the run when joined" \
"=== side (beside the stages that follow; its output comes after them)
=== one
=== side (ran beside the others)
broken
=== stage times
one N s
side N s (beside the others)
exit 4" \
"$(run_stages 'beside side 0 bash -c "echo broken; exit 4"
stage one true
joined side
stage two echo never')"

expect "a stage beside runs at the niceness it was given" \
"=== side (beside the stages that follow; its output comes after them)
=== side (ran beside the others)
$(($(nice) + 7 > 19 ? 19 : $(nice) + 7))
=== stage times
side N s (beside the others)
exit 0" \
"$(run_stages 'beside side 7 nice
joined side')"

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
