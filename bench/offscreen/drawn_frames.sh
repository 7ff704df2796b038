#!/usr/bin/env bash
# Steady drawn frame times of the game offscreen at 540×960 with the real renderer, pinned to one
# core: the home screen, and the run of level 5 after 400 undrawn frames, each the mean of FRAMES
# frames stepped through the automation protocol. Several builds are started in turn, ROUNDS times
# each, every build with cache folders of its own (one unmeasured start fills them first), so a
# change is timed against the build before it in one run.
#
#   bench/offscreen/drawn_frames.sh GAME [OTHER_GAME ...]     CPU=N (default 2) ROUNDS=R (6) FRAMES=F (40)
set -euo pipefail
export LC_ALL=C

(($# > 0)) || { echo "usage: drawn_frames.sh GAME [OTHER_GAME ...]" >&2; exit 2; }
for game in "$@"; do [[ -x "$game" ]] || { echo "drawn_frames.sh: no game binary at $game" >&2; exit 2; }; done
cpu="${CPU:-2}"
rounds="${ROUNDS:-6}"
frames="${FRAMES:-40}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One start of build number $1 ($2 its binary); prints "home_ms run_ms".
measure() {
  local reply
  coproc GAME { XDG_CACHE_HOME="$work/cache-$1" taskset -c "$cpu" "$2" --offscreen --automation --memory-prefs --seed 7 2>/dev/null; }
  send() {
    printf '%s\n' "$1" >&"${GAME[1]}"
    IFS= read -r reply <&"${GAME[0]}"
    [[ "$reply" == *'"ok":true'* ]] || { echo "drawn_frames.sh: $2 answered $reply to $1" >&2; exit 1; }
  }
  timed() {
    local t0=$EPOCHREALTIME
    send "{\"cmd\":\"step\",\"frames\":$frames}"
    awk -v a="$t0" -v b="$EPOCHREALTIME" -v n="$frames" 'BEGIN { printf "%.2f", (b - a) * 1000 / n }'
  }
  send '{"cmd":"set_pref","key":"_level","value":4}'
  send '{"cmd":"load_scene","index":0}'
  send '{"cmd":"step","frames":10}'
  local home run
  home="$(timed)"
  send '{"cmd":"click","path":"Canvas/MainScreen/SafeArea/Column/PlayButton"}'
  send '{"cmd":"step","frames":400,"draw":false}'
  send '{"cmd":"step","frames":5}'
  run="$(timed)"
  send '{"cmd":"quit"}'
  wait "$GAME_PID" || true
  echo "$home $run"
}

summary() { sort -g | awk '{ v[NR] = $1 } END { printf "%7.1f %7.1f %7.1f", v[1], v[int((NR + 1) / 2)], v[NR] }'; }

for ((b = 1; b <= $#; ++b)); do measure "$b" "${!b}" >/dev/null; done
for ((r = 0; r < rounds; ++r)); do
  for ((b = 1; b <= $#; ++b)); do measure "$b" "${!b}" >>"$work/times-$b"; done
done
printf 'drawn frame (ms, min/median/max of %d starts, core %s)      home screen              run of level 5\n' "$rounds" "$cpu"
for ((b = 1; b <= $#; ++b)); do
  printf '  %-52s %s   %s\n' "${!b}" "$(cut -d' ' -f1 "$work/times-$b" | summary)" "$(cut -d' ' -f2 "$work/times-$b" | summary)"
done
