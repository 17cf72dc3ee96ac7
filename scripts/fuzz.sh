#!/usr/bin/env bash
# libFuzzer runs over the parsers (references, settings files, RTF, a note
# shown in its pane, the testament text loader, the update service's reply,
# the dictionary and its word index with the hot-word scanners, the quiz's
# question file) and the search boxes.
# Not part of CI.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [NAME_FILTER]
#   scripts/fuzz.sh 600 fuzz_rtf     # ten minutes of the RTF reader only
# Corpora grow in fuzz-out/<target>-corpus; findings land in fuzz-out/ as
# crash-*/leak-*/timeout-* files, and the script then exits 1.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
filter=${2:-}
out=$root/fuzz-out
mkdir -p "$out"

for p in clang libclang-rt-14-dev qt6-base-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || {
    apt-get update -qq && apt-get install -y -qq "$p"; }
done
[ -f "$root/build/old.txt" ] || "$root/scripts/setup.sh"

qtcore=$(pkg-config --cflags --libs Qt6Core)
qtwidgets=$(pkg-config --cflags --libs Qt6Widgets)
flags=(-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -I"$root"
       -DLUMORA_VERSION_MAJOR=1 -DLUMORA_VERSION_MINOR=0 -DLUMORA_VERSION_PATCH=0)
core=(foundation/FindText.cpp foundation/TextBuffer.cpp foundation/Livros.cpp
      foundation/FrmBib.cpp foundation/Referencia.cpp foundation/Trecho.cpp foundation/Config.cpp
      foundation/RichText.cpp settings/clsRegistryAccess.cpp search/SelecionarLogica.cpp
      search/BuscaLogica.cpp search/ContaLogica.cpp foundation/Pastas.cpp
      foundation/IndicePalavras.cpp foundation/PalavraNoPonto.cpp reference/Dicionario.cpp)

cd "$root"
found=0
ran=0
for target in tests/fuzz/fuzz_*.cpp; do
  name=$(basename "$target" .cpp)
  [[ -n $filter && $name != *"$filter"* ]] && continue
  ran=$((ran + 1))

  # Per target: how large an input may grow, what it starts from, what it links.
  max_len=4096
  seeds=()
  sources=("${core[@]}")
  libs=$qtcore
  options=()
  environment=()
  case $name in
    fuzz_rtf)
      max_len=1048576
      seeds=(tests/fixtures/rtf) ;;
    fuzz_nota)
      max_len=1048576
      seeds=(tests/fixtures/rtf)
      /usr/lib/qt6/libexec/moc foundation/RichTextBox.h -o "$out/moc_RichTextBox.cpp"
      sources+=(foundation/RichTextBox.cpp "$out/moc_RichTextBox.cpp")
      libs=$qtwidgets
      # Qt and fontconfig keep caches for the whole process, never freed.
      options=(-detect_leaks=0)
      environment=(ASAN_OPTIONS=detect_leaks=0) ;;
    fuzz_resposta)
      sources+=(update/SobreLogica.cpp update/UpLogica.cpp foundation/Pastas.cpp) ;;
    fuzz_dicionario)
      max_len=65536 ;;
    fuzz_quiz)
      max_len=8192
      sources+=(foundation/Pastas.cpp quiz/PerguntasLogica.cpp) ;;
    fuzz_texto)
      max_len=262144
      seeds=(tests/fixtures/mini tests/fixtures/noend) ;;
  esac

  echo "== $name (${seconds}s, inputs up to $max_len bytes)"
  clang++ "${flags[@]}" "$target" "${sources[@]}" $libs -o "$out/$name"
  mkdir -p "$out/$name-corpus"
  # Temporary files a target leaves (settings files, loaded texts) go with
  # its scratch folder.
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/lumora-fuzz.XXXXXX")
  status=0
  env "${environment[@]}" TMPDIR="$scratch" LUMORA_FUZZ_TEXT="$root/tests/fixtures/mini" \
    "$out/$name" -max_total_time="$seconds" -max_len="$max_len" -artifact_prefix="$out/" \
    "${options[@]}" "$out/$name-corpus" "${seeds[@]}" >"$out/$name.log" 2>&1 || status=$?
  rm -rf "$scratch"
  grep -E '^Done [0-9]+ runs|SUMMARY|ERROR' "$out/$name.log" || tail -n 3 "$out/$name.log"
  if ((status != 0)); then
    echo "!! $name found a fault (exit $status); see $out/$name.log"
    found=1
  fi
done
((ran > 0)) || { echo "no target matches '$filter'" >&2; exit 2; }
exit $found
