#!/usr/bin/env bash
# Builds squadgun (release) and starts the game in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target squadgun
exec ./build/release/app/squadgun/squadgun "$@"
