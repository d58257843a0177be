#!/usr/bin/env bash
# Runs every test from nothing: installs what is missing, builds all presets, then runs the unit
# tests, the end-to-end tests under Wine and the short fuzz runs. Prints how long each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=stages.sh
source scripts/stages.sh
trap finish_stages EXIT

fuzz_seconds=${NAPWELL_FUZZ_SECONDS:-15}

stage setup bash scripts/setup.sh

# The lanes' Wine prefixes need nothing of the build: they are made beside it, at the build's own
# priority, since making them is mostly waiting on Wine. The end-to-end stage's e2e_wine_prefix
# fixture then finds them ready. The native configure writes how many lanes there are.
stage wine-tool bash -c 'cmake --preset native >/dev/null &&
  cmake --build --preset native -j "$(nproc)" --target prepare_wine_prefix'
e2e_lanes=$(cat build/native/e2e_lanes)
beside wine-prefix 0 build/native/tests/e2e/prepare_wine_prefix "$e2e_lanes"
stage build bash scripts/build_presets.sh tests-first
joined wine-prefix

# The end-to-end tests mostly wait on Wine and leave about two thirds of the cores idle, so the
# unit tests, the fuzz targets' build and the x86_64 napwell's build use those meanwhile, at the
# lowest priority. The fuzz targets themselves run afterwards on cores of their own: they run for
# a time, and beside the others would run less.
beside unit 19 ctest --test-dir build/native -L unit --output-on-failure -j "$(nproc)"
beside fuzz-build 19 bash scripts/fuzz.sh "$fuzz_seconds" build
beside win64-rest 19 cmake --build --preset win64 -j "$(nproc)"
stage end-to-end ctest --test-dir build/native -L e2e --output-on-failure \
  --resource-spec-file "$PWD/build/native/e2e_lanes.json" -j "$e2e_lanes"
joined unit
joined fuzz-build
joined win64-rest

stage fuzz bash scripts/fuzz.sh "$fuzz_seconds" run
