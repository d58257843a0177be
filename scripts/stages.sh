# A run of stages, in order and beside each other, with how long each took. Sourced by test.sh.
#   stage NAME COMMAND...            runs the stage now; a stage that fails ends the run
#   beside NAME NICENESS COMMAND...  starts the stage beside those that follow, at that niceness;
#                                    its output is kept until it is joined
#   joined NAME                      waits for a stage started beside, then prints its output; its
#                                    failure ends the run
#   stage_times                      prints each stage's seconds, in the order they ended
# A run that ends early still waits for the stages beside, prints their output and the times:
# install finish_stages as the EXIT trap.

stage_logs=${stage_logs:-build/test-logs}
declare -ga stage_report=()
declare -gA stage_beside_pid=()

stage() {
  local name=$1 started=$SECONDS
  shift
  echo "=== $name"
  "$@"
  stage_report+=("$(printf '%-12s %5d s' "$name" $((SECONDS - started)))")
}

beside() {
  local name=$1 niceness=$2
  shift 2
  mkdir -p "$stage_logs"
  echo "=== $name (beside the stages that follow; its output comes after them)"
  (
    started=$SECONDS
    status=0
    nice -n "$niceness" "$@" >"$stage_logs/$name.log" 2>&1 || status=$?
    echo $((SECONDS - started)) >"$stage_logs/$name.seconds"
    exit $status
  ) &
  stage_beside_pid[$name]=$!
}

joined() {
  local name=$1 status=0
  wait "${stage_beside_pid[$name]}" || status=$?
  unset "stage_beside_pid[$name]"
  echo "=== $name (ran beside the others)"
  cat "$stage_logs/$name.log"
  stage_report+=("$(printf '%-12s %5d s (beside the others)' "$name" \
    "$(cat "$stage_logs/$name.seconds")")")
  return $status
}

stage_times() {
  echo "=== stage times"
  printf '%s\n' "${stage_report[@]}"
}

finish_stages() {
  local name
  for name in "${!stage_beside_pid[@]}"; do joined "$name" || true; done
  stage_times
}
