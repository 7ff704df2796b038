#!/usr/bin/env bash
# Builds the libFuzzer targets (clang) and runs each of them for SECONDS (default 60), all at once,
# one core each. New inputs go to build/fuzz/corpus/<target>/ (the kept corpus is only read);
# crashes land in build/fuzz/findings/. Prints each target's execution count at the end.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=(scene template data_asset sound pref_decode protocol); fi

bash scripts/bootstrap.sh --fuzz
export SDL_AUDIODRIVER=dummy
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
out=build/fuzz
mkdir -p "$out/findings"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$out/corpus/$t"
  "$out/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$out/findings/$t-" -print_final_stats=1 "$out/corpus/$t" "tests/fuzz/corpus/$t" \
    >"$out/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for t in "${targets[@]}"; do
  echo "$t: $(grep -m1 stat::number_of_executed_units "$out/$t.log" || echo "no stats (see $out/$t.log)")"
done
exit $status
