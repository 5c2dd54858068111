#!/usr/bin/env bash
# Writes the glyph drawings (font001 .. font010, Symbols) into a folder, made
# from the installed free fonts by tools/glyphgen.
#
#   scripts/make-glyphs.sh DIR            drawings into DIR (the folder the program starts in)
#   scripts/make-glyphs.sh --table        also regenerates metrics/data/metrics_rows.tsv and
#                                         metrics/glyph_metrics_table.cpp from the same run
# ZENVOK_BUILD_DIR names the build folder (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${ZENVOK_BUILD_DIR:-build}
if [ "$#" -ne 1 ]; then
  echo "usage: $0 DIR | --table" >&2
  exit 2
fi
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target glyphgen -j "$(nproc)"
args=(--fixed "$root/tools/glyphgen/fixed_rows.tsv" --groups "$root/tools/glyphgen/identical_groups.txt")
if [ "$1" = "--table" ]; then
  "$build/tools/glyphgen/glyphgen" "${args[@]}" --rows "$root/metrics/data/metrics_rows.tsv" \
    --table "$root/metrics/glyph_metrics_table.cpp" --metricsgen "$root/tools/metricsgen.py"
else
  mkdir -p "$1"
  "$build/tools/glyphgen/glyphgen" "${args[@]}" --out "$1"
fi
