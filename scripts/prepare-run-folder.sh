#!/usr/bin/env bash
# Writes what the program reads from the folder it starts in: the glyph
# drawings (font001 .. font010, Symbols) and the user manual Help_Zenvok.pdf.
#
#   scripts/prepare-run-folder.sh BUILD_DIR RUN_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
run=$2
mkdir -p "$run"

# What the drawings are made from: the generator and its inputs, the EMF
# writer, the catalogue's file names, the committed rows (the table the
# program is built with must describe the same drawings) and the font files
# the generator reads.
glyph_fingerprint() {
  local fonts
  fonts=$(grep -ho '"/usr/share/fonts/[^"]*"' tools/glyphgen/pen_faces.cpp | tr -d '"' | sort -u)
  {
    sha256sum tools/glyphgen/* platform/emf_writer.* catalogue/glyph_catalogue* metrics/data/metrics_rows.tsv
    for font in $fonts; do
      if [ -f "$font" ]; then sha256sum "$font"; else echo "missing $font"; fi
    done
  } | sha256sum | cut -d' ' -f1
}

# The marker holds the fingerprint of a complete glyph set and is written
# only after one: an interrupted run, or a changed generator, row or font,
# makes the set again.
marker="$run/.glyphs-complete"
fingerprint=$(glyph_fingerprint)
if [ ! -f "$marker" ] || [ "$(cat "$marker")" != "$fingerprint" ]; then
  echo "Writing the glyph drawings into $run"
  rm -f "$marker"
  ZENVOK_BUILD_DIR="$build" bash scripts/make-glyphs.sh "$run"
  echo "$fingerprint" > "$marker"
fi
if [ ! -f "$run/Help_Zenvok.pdf" ]; then
  cmake --build "$build" --target zenvok_helpgen -j "$(nproc)"
  "$build/zenvok_helpgen" "$run"
fi
