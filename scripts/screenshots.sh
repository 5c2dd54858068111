#!/usr/bin/env bash
# Screenshots of the running program under a virtual X display: Persian typed
# with pen 1 and pen 10, the page alone, and the text dialog, as PNG files in
# build/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target test_app zenvok_helpgen glyphgen
bash scripts/prepare-run-folder.sh build "$root/build/run"
mkdir -p "$root/build/screenshots"
xvfb-run -a -s "-screen 0 1400x900x24" \
  env QT_QPA_PLATFORM=xcb ZENVOK_GLYPH_DIR="$root/build/run" ZENVOK_SCREENSHOT_DIR="$root/build/screenshots" \
  "$root/build/tests/test_app" --gtest_filter='AppTest.ScreenshotsWithTwoPens'
ls -l "$root/build/screenshots"
