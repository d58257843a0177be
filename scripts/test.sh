#!/usr/bin/env bash
# Runs every test from nothing: installs what is missing, builds all presets, then runs the unit
# tests, the end-to-end tests under Wine and the short fuzz runs. Prints how long each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -a stage_report=()
stage() {
  local name=$1; shift
  local started=$SECONDS
  echo "=== $name"
  "$@"
  stage_report+=("$(printf '%-12s %5d s' "$name" $((SECONDS - started)))")
}

# A stage beside the next ones at the given niceness, its output kept until `joined`.
declare -A side_pid=()
side_logs=build/test-logs
side_stage_at() {
  local niceness=$1 name=$2; shift 2
  mkdir -p "$side_logs"
  echo "=== $name (beside the stages that follow; its output comes after them)"
  (
    started=$SECONDS
    status=0
    nice -n "$niceness" "$@" >"$side_logs/$name.log" 2>&1 || status=$?
    echo $((SECONDS - started)) >"$side_logs/$name.seconds"
    exit $status
  ) &
  side_pid[$name]=$!
}
side_stage() { side_stage_at 19 "$@"; }
joined() {
  local name=$1 status=0
  wait "${side_pid[$name]}" || status=$?
  unset "side_pid[$name]"
  echo "=== $name (ran beside the others)"
  cat "$side_logs/$name.log"
  stage_report+=("$(printf '%-12s %5d s (beside the others)' "$name" \
    "$(cat "$side_logs/$name.seconds")")")
  return $status
}

# A stage that failed ends the run; what ran beside it still ends and shows its output first.
finish() {
  local name
  for name in "${!side_pid[@]}"; do joined "$name" || true; done
  echo "=== stage times"
  printf '%s\n' "${stage_report[@]}"
}
trap finish EXIT

fuzz_seconds=${NAPWELL_FUZZ_SECONDS:-15}
stage setup bash scripts/setup.sh
# The lanes' Wine prefixes need nothing of the build: they are made beside it, at the build's own
# priority, since making them is mostly waiting on Wine. The end-to-end stage's e2e_wine_prefix
# fixture then finds them ready.
stage wine-tool bash -c 'cmake --preset native >/dev/null &&
  cmake --build --preset native -j "$(nproc)" --target prepare_wine_prefix'
e2e_lanes=$(sed -n 's/^NAPWELL_E2E_LANES:STRING=//p' build/native/CMakeCache.txt)
side_stage_at 0 wine-prefix build/native/tests/e2e/prepare_wine_prefix "$e2e_lanes"
stage build bash scripts/build.sh tests-first
joined wine-prefix
# The end-to-end tests mostly wait on Wine and leave about two thirds of the cores idle, so the
# unit tests, the fuzz targets' build and the x86_64 napwell's build use those meanwhile. The fuzz
# targets themselves run afterwards on cores of their own: they run for a time, and beside the
# others would run less.
# Each ctest run finds a test program's tests the first time it looks and writes them to a file of
# the build: found once here, so that the two runs side by side do not write those files at once.
ctest --test-dir build/native -N >/dev/null
side_stage unit ctest --test-dir build/native -L unit --output-on-failure -j "$(nproc)"
side_stage fuzz-build bash scripts/fuzz.sh "$fuzz_seconds" build
side_stage win64-rest cmake --build --preset win64 -j "$(nproc)"
# The end-to-end tests run in lanes, as many at once as the native build's NAPWELL_E2E_LANES.
stage end-to-end ctest --test-dir build/native -L e2e --output-on-failure \
  --resource-spec-file "$PWD/build/native/e2e_lanes.json" -j "$e2e_lanes"
joined unit
joined fuzz-build
joined win64-rest
stage fuzz bash scripts/fuzz.sh "$fuzz_seconds" run
