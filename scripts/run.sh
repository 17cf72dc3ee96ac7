#!/usr/bin/env bash
# Sets everything up and starts Lumora. Arguments go to the program
# (for example --home DIR).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
exec "${LUMORA_BUILD_DIR:-$root/build}/lumora" "$@"
