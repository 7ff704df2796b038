#!/usr/bin/env bash
# Builds the libFuzzer targets (clang) and runs each of them for SECONDS (default 60), all at once,
# FUZZ_WORKERS processes each (default 1; keep the total within the cores you may use). New inputs
# go to build/fuzz/corpus/<target>/ (the kept corpus is only read); crashes land in
# build/fuzz/findings/; each worker logs to build/fuzz/logs/<target>/fuzz-<n>.log. Prints each
# target's execution count, summed over its workers, at the end. FUZZ_BUILD_JOBS bounds the build.
#   FUZZ_WORKERS=N scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=(scene template data_asset sound pref_decode protocol); fi

bash scripts/bootstrap.sh --fuzz
export SDL_AUDIODRIVER=dummy
cmake --preset fuzz >/dev/null
workers=${FUZZ_WORKERS:-1}
# The store target writes a database per input: in memory its syncs cost nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}"
out=$PWD/build/fuzz
source=$PWD
mkdir -p "$out/findings"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$out/corpus/$t"
  rm -rf "$out/logs/$t" && mkdir -p "$out/logs/$t"
  # -jobs writes one fuzz-<n>.log per worker into the current folder.
  # -entropic=0: the game's inputs each touch tens of thousands of coverage features, and the
  # entropic schedule's per-feature bookkeeping then costs more than the input itself (5 to 10
  # times the executions per second without it, and more coverage in the same time).
  # The protocol target writes its session files (tests/fuzz/protocol_fuzz.cpp) next to the logs.
  # Its game lives across inputs and keeps what they made, so nearly every input that finds
  # something new allocates more than it frees and sends libFuzzer into a scan of the whole heap
  # (two fifths of the time a worker spends reading the corpus). Its leak check is left to the
  # corpus replay in the sanitizer build (FuzzReplay.protocol), which checks at exit.
  leaks=1
  if [ "$t" = protocol ]; then leaks=0; fi
  (cd "$out/logs/$t" && SQUADGUN_FUZZ_SESSIONS="$out/logs/$t" exec "$out/tests/fuzz/fuzz_$t" -jobs="$workers" -workers="$workers" -entropic=0 \
    -detect_leaks="$leaks" \
    -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$out/findings/$t-" -print_final_stats=1 "$out/corpus/$t" "$source/tests/fuzz/corpus/$t" \
    >"$out/logs/$t/driver.log" 2>&1) &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for t in "${targets[@]}"; do
  runs=$(cat "$out/logs/$t"/fuzz-*.log 2>/dev/null | awk '/stat::number_of_executed_units/ {n += $2} END {print n + 0}')
  echo "$t: $runs executions over $workers worker(s) (logs in $out/logs/$t)"
done
exit $status
