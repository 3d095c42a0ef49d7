#!/usr/bin/env bash
# Builds the game (Release, no tests or benchmarks) and starts it in a window. Extra arguments go
# to the game (--headless runs it without one). HOTPLATE_WERROR=ON turns warnings into errors (CI).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DHOTPLATE_TESTS=OFF -DHOTPLATE_BENCH=OFF \
  -DHOTPLATE_WERROR="${HOTPLATE_WERROR:-OFF}" >/dev/null
cmake --build build/release -j"$(nproc)" --target hotplate
exec ./build/release/hotplate "$@"
