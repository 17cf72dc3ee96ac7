#!/usr/bin/env bash
# Short libFuzzer runs over the parsers (references, settings files, RTF) and
# the search boxes.
# Not part of CI. Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
out=$root/fuzz-out
mkdir -p "$out"

for p in clang libclang-rt-14-dev qt6-base-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || {
    apt-get update -qq && apt-get install -y -qq "$p"; }
done
[ -f "$root/build/old.txt" ] || "$root/scripts/setup.sh"

qt=$(pkg-config --cflags --libs Qt6Core)
flags=(-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -I"$root"
       -DLUMORA_VERSION_MAJOR=1 -DLUMORA_VERSION_MINOR=0 -DLUMORA_VERSION_PATCH=0)
core=(foundation/FindText.cpp foundation/TextBuffer.cpp foundation/Livros.cpp
      foundation/FrmBib.cpp foundation/Trecho.cpp foundation/Config.cpp
      settings/clsRegistryAccess.cpp search/Selecionar.cpp search/BuscaTestamento.cpp
      search/ContaOcorrencias.cpp)
[ -f "$root/foundation/RichText.cpp" ] && core+=(foundation/RichText.cpp)

cd "$root"
for target in tests/fuzz/fuzz_*.cpp; do
  name=$(basename "$target" .cpp)
  echo "== $name"
  clang++ "${flags[@]}" "$target" "${core[@]}" $qt -o "$out/$name"
  mkdir -p "$out/$name-corpus"
  LUMORA_FUZZ_TEXT="$root/tests/fixtures/mini" \
    "$out/$name" -max_total_time="$seconds" -max_len=4096 "$out/$name-corpus" \
    2>&1 | tail -n 3
done
