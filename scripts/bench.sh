#!/usr/bin/env bash
# Builds and runs benchmarks (default: the search benchmarks), with Debian's
# diatheke installed beside them so the searches can be compared with it.
# Usage: scripts/bench.sh [bench_name ...]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${LUMORA_BUILD_DIR:-$root/build}
benches=("$@")
((${#benches[@]})) || benches=(bench_search)

if ! command -v diatheke >/dev/null 2>&1; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing diatheke"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends diatheke sword-text-kjv
fi

# The first Bible module diatheke lists with KJV in its name.
module=$(diatheke -b system -k modulelist 2>/dev/null |
  awk '/^Biblical Texts:/ { on = 1; next } /:$/ { on = 0 } on && /KJV/ { print $1; exit }')
echo "diatheke module: ${module:-none found}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target "${benches[@]}"
for b in "${benches[@]}"; do
  echo "== $b"
  QT_QPA_PLATFORM=offscreen "$build/bench/$b" ${module:+"$module"}
done
