#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the program, writes the glyph drawings
# and the user manual into the folder the program starts in (build/run, once)
# and starts zenvok there. Arguments go to zenvok (a document path to open).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target zenvok zenvok_helpgen glyphgen
bash scripts/prepare-run-folder.sh build "$root/build/run"
cd "$root/build/run"
exec "$root/build/zenvok" "$@"
