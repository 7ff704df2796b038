#!/usr/bin/env bash
# Heap allocations per steady frame of the home screen, drawn offscreen with the real renderer
# (the GL driver's allocations included) and headless: each mode runs FRAMES and 4 × FRAMES frames
# from the same seed with every malloc, calloc and realloc counted, and the difference is divided
# by 3 × FRAMES, so the start and the exit drop out. The GL driver's start varies by some ten
# thousand allocations from run to run; the longer span keeps that to a few per frame.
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
cc -O2 -shared -fPIC -o "$work/malloc_count.so" "$here/malloc_count.c"
mkdir -p "$work/xdg/cache" "$work/xdg/state"

count() {  # count MODE_FLAGS... FRAMES: the total allocations of one run
  local n="${*: -1}"
  XDG_CACHE_HOME="$work/xdg/cache" XDG_STATE_HOME="$work/xdg/state" LD_PRELOAD="$work/malloc_count.so" \
    "$game" "${@:1:$#-1}" --frames "$n" --memory-prefs --seed 1 2>&1 >/dev/null | awk '/^allocations/ { print $2 }'
}

count --offscreen $((2 * frames)) >/dev/null  # fills the cache folders (the GL driver compiles its shaders once)
for mode in offscreen headless; do
  flags=(--offscreen)
  [[ $mode == headless ]] && flags=(--headless)
  short="$(count "${flags[@]}" "$frames")"
  long="$(count "${flags[@]}" $((4 * frames)))"
  awk -v m="$mode" -v s="$short" -v l="$long" -v f="$frames" \
    'BEGIN { printf "%-9s %.1f allocations per frame (frames %d..%d of the home screen)\n", m, (l - s) / (3 * f), f, 4 * f }'
done
