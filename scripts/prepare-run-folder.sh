#!/usr/bin/env bash
# Writes what the program reads from the folder it starts in, once: the glyph
# drawings (font001 .. font010, Symbols) and the user manual Help_Zenvok.pdf.
#
#   scripts/prepare-run-folder.sh BUILD_DIR RUN_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
run=$2
mkdir -p "$run"
# The marker is written only after a complete glyph set, so an interrupted
# run makes the set again next time.
if [ ! -f "$run/.glyphs-complete" ]; then
  echo "Writing the glyph drawings into $run"
  ZENVOK_BUILD_DIR="$build" bash scripts/make-glyphs.sh "$run"
  touch "$run/.glyphs-complete"
fi
if [ ! -f "$run/Help_Zenvok.pdf" ]; then
  cmake --build "$build" --target zenvok_helpgen -j "$(nproc)"
  "$build/zenvok_helpgen" "$run"
fi
