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
report() {
  echo "=== stage times"
  printf '%s\n' "${stage_report[@]}"
}
trap report EXIT

stage setup bash scripts/setup.sh
stage build bash scripts/build.sh
stage unit ctest --test-dir build/native -L unit --output-on-failure -j "$(nproc)"
stage fuzz bash scripts/fuzz.sh "${NAPWELL_FUZZ_SECONDS:-15}"
# The end-to-end tests run in lanes, as many at once as the native build's NAPWELL_E2E_LANES.
e2e_lanes=$(sed -n 's/^NAPWELL_E2E_LANES:STRING=//p' build/native/CMakeCache.txt)
stage end-to-end ctest --test-dir build/native -L e2e --output-on-failure \
  --resource-spec-file "$PWD/build/native/e2e_lanes.json" -j "$e2e_lanes"
