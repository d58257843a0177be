#!/usr/bin/env bash
# The soak: napwell idling beside the practice room for MINUTES minutes (default 10) while other
# speakers talk without pause and the owner gives a command every few seconds. It prints napwell's
# memory and open file descriptors after a warm-up, once a minute and at the end, with the growth,
# and fails only when napwell's process ends or napwell stops answering. Run after scripts/build.sh.
# Usage: scripts/soak.sh [MINUTES]     (NAPWELL_NATIVE_DIR names another native build tree)
set -euo pipefail
cd "$(dirname "$0")/.."
native=${NAPWELL_NATIVE_DIR:-build/native}
minutes=${1:-10}

# The harness's Wine prefix, made once in the build tree.
ctest --test-dir "$native" -R '^e2e_wine_prefix$' --output-on-failure >/dev/null
"$native/tests/e2e/napwell_soak" "$minutes"
