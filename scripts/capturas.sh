#!/usr/bin/env bash
# Pictures of every feature window in the frame, for looking at a change:
#   scripts/capturas.sh [OUTDIR [SKIN...]]   (default: build/capturas, skins 1 2)
# Needs xvfb-run (installed by setup.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${LUMORA_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
cmake --build "$build" --target capturas
out=${1:-$build/capturas}
shift || true
xvfb-run -a -s "-screen 0 ${LUMORA_SCREEN:-1366x768}x24" "$build/capturas" "$out" "$@"
