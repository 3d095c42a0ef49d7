#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DHOTPLATE_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target hotplate
exec ./build/release/hotplate "$@"
