#!/usr/bin/env bash
# Heap allocations per steady frame of the home screen, every malloc, calloc and realloc counted.
# Drawn offscreen with the real renderer (the GL driver's allocations included): one run of
# 4 × FRAMES frames, each frame's allocations counted from one presented frame to the next, the mean
# and median over frames FRAMES..4 × FRAMES. (The GL driver's start varies by tens of thousands of
# allocations from run to run, so a difference of two runs' totals cannot tell a frame's.)
# Headless, where nothing is presented: runs of FRAMES and 4 × FRAMES frames from the same seed,
# the difference of their totals divided by 3 × FRAMES.
#
#   bench/offscreen/frame_allocations.sh [GAME_BINARY] [FRAMES]
#
# Default game: build/release/app/squadgun/squadgun, 300 frames. Needs cc.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
game="${1:-$root/build/release/app/squadgun/squadgun}"
frames="${2:-300}"
[[ -x "$game" ]] || { echo "frame_allocations.sh: no game binary at $game (build the release preset)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/malloc_count.so" "$here/malloc_count.c" -ldl
mkdir -p "$work/xdg/cache" "$work/xdg/state"

run() {  # run MODE_FLAGS... FRAMES: the preloaded counter's report lines
  local n="${*: -1}"
  XDG_CACHE_HOME="$work/xdg/cache" XDG_STATE_HOME="$work/xdg/state" LD_PRELOAD="$work/malloc_count.so" \
    MALLOC_COUNT_FROM_FRAME="$frames" "$game" "${@:1:$#-1}" --frames "$n" --memory-prefs --seed 1 2>&1 >/dev/null |
    grep -E '^(frame_)?allocations'
}

run --offscreen $((2 * frames)) >/dev/null  # fills the cache folders (the GL driver compiles its shaders once)
run --offscreen $((4 * frames)) | awk -v f="$frames" '/^frame_allocations/ {
  printf "offscreen %.1f allocations per frame, median %d (frames %d..%d of the home screen)\n", $2, $3, f, 4 * f }'
short="$(run --headless "$frames" | awk '/^allocations/ { print $2 }')"
long="$(run --headless $((4 * frames)) | awk '/^allocations/ { print $2 }')"
awk -v s="$short" -v l="$long" -v f="$frames" \
  'BEGIN { printf "headless  %.1f allocations per frame (frames %d..%d of the home screen)\n", (l - s) / (3 * f), f, 4 * f }'
