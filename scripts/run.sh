#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
# The glyph drawings are made once into the folder the program starts in.
if [ ! -d build/run/font010 ]; then
  bash scripts/make-glyphs.sh "$(pwd)/build/run"
fi
if [ -x build/zenvok ]; then
  cd build/run
  exec ../zenvok "$@"
fi
echo "The program is built; the application window arrives with the application itself."
