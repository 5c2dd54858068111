#!/usr/bin/env bash
# Writes, for every pen, the Persian sample (tests/glyphset/persian_sample.txt)
# as the program sets it beside hb-view's rendering of the same lines with the
# same font, alef heights matched: the pen's own face on the left, the
# program on the right, ten lines to a picture:
#
#   <build>/side-by-side/penNN-K.png
#
# The program's lines come from the legibility test of test_glyphset, which
# typesets the sample with the real typesetters and generated glyph set.
# ZENVOK_BUILD_DIR names the build folder (default: build).
# ZENVOK_LEGIBILITY_SAMPLE, when set, names another text to set instead of the
# sample (one line of Persian per line); the test reads it too.
set -euo pipefail
if [ -n "${ZENVOK_LEGIBILITY_SAMPLE:-}" ]; then
  ZENVOK_LEGIBILITY_SAMPLE=$(realpath "$ZENVOK_LEGIBILITY_SAMPLE")
  export ZENVOK_LEGIBILITY_SAMPLE
fi
sample_file=${ZENVOK_LEGIBILITY_SAMPLE:-tests/glyphset/persian_sample.txt}
cd "$(dirname "$0")/.."
build=${ZENVOK_BUILD_DIR:-build}
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target test_glyphset glyphgen -j "$(nproc)"
# The test writes the pictures before it judges them: a pen over its
# ceilings still gets its pictures.
QT_QPA_PLATFORM=offscreen "$build/tests/test_glyphset" --gtest_filter='Pens/Legibility.*' \
  | grep -E '^pen [0-9]+:' || true

inputs="$build/glyphset/side-by-side"
out="$build/side-by-side"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
# hb-view sets a line right to left as typed, with no bidi step: each number
# (its digits and a full stop, comma or colon between two of them) goes in
# turned round, so that the face's numbers read left to right as the
# program's do.
mapfile -t sample < <(grep -v '^[[:space:]]*$' "$sample_file" |
  perl -CS -pe 's/(\d+(?:[.,:\x{60C}]\d+)*)/reverse $1/ge')

# One pen's pictures; the pens run four at a time.
pictures() {
  local env=$1 pen font size part start i n
  pen=$(basename "$env" .env)
  font=$(sed -n 's/^font=//p' "$env")
  size=$(sed -n 's/^size=//p' "$env")
  local dir="$work/$pen" rows=()
  mkdir -p "$dir"
  for i in "${!sample[@]}"; do
    n=$(printf '%03d' $((i + 1)))
    hb-view --font-size="$size" --background='#FFFFFF' --foreground='#000000' --margin=10 \
      -o "$dir/hb.png" "$font" "${sample[$i]}"
    convert "$dir/hb.png" -fuzz 10% -trim +repage -bordercolor white -border 20 "$dir/hb-t.png"
    convert "$inputs/$pen-program-$n.png" -background white -flatten -fuzz 10% -trim +repage \
      -bordercolor white -border 20 "$dir/zv-t.png"
    # A blank 40 px column between the two, the rows centred on each other.
    convert "$dir/hb-t.png" -size 40x1 xc:white "$dir/zv-t.png" -background white -gravity center \
      +append "$dir/row-$n.png"
    rows+=("$dir/row-$n.png")
  done
  rm -f "$out/$pen"-*.png
  part=1
  for ((start = 0; start < ${#rows[@]}; start += 10)); do
    convert -background white -gravity east "${rows[@]:start:10}" -append "$out/$pen-$part.png"
    part=$((part + 1))
  done
  echo "$out/$pen-1.png .. $pen-$((part - 1)).png"
}

for env in "$inputs"/pen??.env; do
  while [ "$(jobs -rp | wc -l)" -ge 4 ]; do
    wait -n
  done
  pictures "$env" &
done
wait
