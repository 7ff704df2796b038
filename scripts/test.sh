#!/usr/bin/env bash
# Builds squadgun and runs the whole test suite, from a fresh Debian 12 machine on.
#   scripts/test.sh             debug build + tests
#   scripts/test.sh --sanitize  address + undefined-behaviour sanitizer build + tests
set -euo pipefail
cd "$(dirname "$0")/.."
preset=debug
if [ "${1:-}" = "--sanitize" ]; then preset=sanitize; fi

bash scripts/bootstrap.sh
bash scripts/check_includes.sh
bash scripts/check_sql.sh
export SDL_AUDIODRIVER=dummy
# No display is needed: window tests draw offscreen.
unset DISPLAY WAYLAND_DISPLAY || true
jobs=$(nproc)
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
# The shipped content must validate clean.
"build/$preset/app/squadgun/squadgun" validate --assets assets
