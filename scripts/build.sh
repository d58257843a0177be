#!/usr/bin/env bash
# Installs what is missing, then builds the three presets: native (tests, harness), win32 (the
# release napwell.exe) and win64 (practice room, benchmarks). `build.sh tests-first`: see
# build_presets.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec bash scripts/build_presets.sh "$@"
