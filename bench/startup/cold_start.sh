#!/usr/bin/env bash
# Cold start of squadgun against a bare SDL + OpenGL window, measured side by side in one run:
# the time from starting the program to its first presented frame, and its peak resident memory
# up to then. Builds the bare window and the first-frame probe (a preloaded SDL_GL_SwapWindow that
# records both and ends the process) with the system compiler, then starts each program RUNS times,
# alternating, pinned to one core. The game gets its own XDG folders, so the player's store is not
# touched; one start before the measured ones fills its cache folder, as any start after the first
# finds it (that first start is reported too).
#
#   bench/startup/cold_start.sh [GAME_BINARY] [RUNS]     CPU=N picks the core (default 2)
#
# BASELINE=OTHER_GAME_BINARY starts another build of the game in each round too (with caches of
# its own), so a change is measured against the build before it in the same run.
#
# Default game: build/release/app/squadgun/squadgun. Needs cc and the SDL2 and epoxy headers.
set -euo pipefail
export LC_ALL=C

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
game="${1:-$root/build/release/app/squadgun/squadgun}"
runs="${2:-5}"
cpu="${CPU:-2}"
[[ -x "$game" ]] || { echo "cold_start.sh: no game binary at $game (build the release preset)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/bare_window" "$here/bare_window.c" $(pkg-config --cflags --libs sdl2 epoxy)
cc -O2 -shared -fPIC -o "$work/first_frame_probe.so" "$here/first_frame_probe.c" -ldl
baseline="${BASELINE:-}"
[[ -z "$baseline" || -x "$baseline" ]] || { echo "cold_start.sh: no baseline binary at $baseline" >&2; exit 2; }
for folder in xdg xdg-baseline; do mkdir -p "$work/$folder/cache" "$work/$folder/data" "$work/$folder/state" "$work/$folder/config"; done

# One start; prints "milliseconds peak_kib cpu_milliseconds". XDG=xdg-baseline gives the baseline
# build its own folders, so neither build finds the other's cache files.
start() {
  local xdg="$work/${XDG:-xdg}"
  rm -f "$work/probe.out"
  FIRST_FRAME_OUT="$work/probe.out" XDG_CACHE_HOME="$xdg/cache" XDG_DATA_HOME="$xdg/data" \
    XDG_STATE_HOME="$xdg/state" XDG_CONFIG_HOME="$xdg/config" LD_PRELOAD="$work/first_frame_probe.so" \
    FIRST_FRAME_T0="$EPOCHREALTIME" taskset -c "$cpu" "$@" >/dev/null 2>"$work/stderr" || true
  if [[ ! -s "$work/probe.out" ]]; then
    echo "cold_start.sh: $1 presented no frame:" >&2
    cat "$work/stderr" >&2
    exit 1
  fi
  cat "$work/probe.out"
}

# min/median/max of a column of numbers.
summary() { sort -g | awk '{ v[NR] = $1 } END { printf "%.1f %.1f %.1f\n", v[1], v[int((NR + 1) / 2)], v[NR] }'; }

first="$(start "$game")"
[[ -n "$baseline" ]] && XDG=xdg-baseline start "$baseline" >/dev/null
: >"$work/bare.txt"
: >"$work/game.txt"
: >"$work/baseline.txt"
for ((i = 0; i < runs; ++i)); do
  start "$work/bare_window" >>"$work/bare.txt"
  [[ -n "$baseline" ]] && XDG=xdg-baseline start "$baseline" >>"$work/baseline.txt"
  start "$game" >>"$work/game.txt"
done

read -r bmin bmed bmax < <(cut -d' ' -f1 "$work/bare.txt" | summary)
read -r gmin gmed gmax < <(cut -d' ' -f1 "$work/game.txt" | summary)
read -r _ brss _ < <(cut -d' ' -f2 "$work/bare.txt" | summary)
read -r _ grss _ < <(cut -d' ' -f2 "$work/game.txt" | summary)
read -r bcmin bcmed bcmax < <(cut -d' ' -f3 "$work/bare.txt" | summary)
read -r gcmin gcmed gcmax < <(cut -d' ' -f3 "$work/game.txt" | summary)
printf 'first frame (ms, min/median/max of %d, core %s; then the processor time to it)\n' "$runs" "$cpu"
printf '  bare window  %7.1f %7.1f %7.1f   peak RSS %6.1f MiB   cpu %6.1f %6.1f %6.1f\n' "$bmin" "$bmed" "$bmax" \
  "$(awk "BEGIN{print $brss/1024}")" "$bcmin" "$bcmed" "$bcmax"
printf '  squadgun     %7.1f %7.1f %7.1f   peak RSS %6.1f MiB   cpu %6.1f %6.1f %6.1f\n' "$gmin" "$gmed" "$gmax" \
  "$(awk "BEGIN{print $grss/1024}")" "$gcmin" "$gcmed" "$gcmax"
printf '  squadgun, empty cache folder: %.1f ms, peak RSS %.1f MiB\n' "$(cut -d' ' -f1 <<<"$first")" \
  "$(awk "BEGIN{print $(cut -d' ' -f2 <<<"$first")/1024}")"
awk -v g="$gmed" -v b="$bmed" -v gr="$grss" -v br="$brss" -v gc="$gcmed" -v bc="$bcmed" \
  'BEGIN { printf "ratio of medians: time %.2fx, peak RSS %.2fx, processor time %.2fx\n", g / b, gr / br, gc / bc }'
if [[ -n "$baseline" ]]; then
  read -r amin amed amax < <(cut -d' ' -f1 "$work/baseline.txt" | summary)
  read -r _ arss _ < <(cut -d' ' -f2 "$work/baseline.txt" | summary)
  read -r acmin acmed acmax < <(cut -d' ' -f3 "$work/baseline.txt" | summary)
  printf '  baseline     %7.1f %7.1f %7.1f   peak RSS %6.1f MiB   cpu %6.1f %6.1f %6.1f\n' "$amin" "$amed" "$amax" \
    "$(awk "BEGIN{print $arss/1024}")" "$acmin" "$acmed" "$acmax"
  awk -v a="$amed" -v b="$bmed" -v ar="$arss" -v br="$brss" -v ac="$acmed" -v bc="$bcmed" \
    'BEGIN { printf "baseline ratio of medians: time %.2fx, peak RSS %.2fx, processor time %.2fx\n", a / b, ar / br, ac / bc }'
fi
