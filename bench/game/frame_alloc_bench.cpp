// Heap allocations in steady-state frames of play: operator new calls over 60 frames, mid-run
// (argument 0) and in the heaviest window (argument 1). A second pass over the same frames tallies
// the call chains and prints the top ones to stderr.
#include <cstdio>

#include <benchmark/benchmark.h>

#include "bench/game/alloc_counter.h"
#include "bench/game/game_session.h"
#include "bench/game/level_probe.h"

namespace bench_game {
namespace {

constexpr int kFrames = 60;
constexpr int kTopSites = 8;

int startFrame(int where) {
  const LevelProbe& probe = levelProbe();
  return where == 0 ? probe.levelFrames / 2 : probe.heaviestStart;
}

void BM_FrameAllocations(benchmark::State& state) {
  GameSession& session = sharedSession();
  session.setSetup({});
  const int from = startFrame(int(state.range(0)));
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    session.startRun();
    session.advance(from);
    state.ResumeTiming();
    const std::uint64_t before = alloc::count();
    session.advance(kFrames);
    allocations += alloc::count() - before;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(kFrames * state.iterations());
  state.counters["start_frame"] = from;

  session.startRun();
  session.advance(from);
  alloc::startRecording();
  session.advance(kFrames);
  alloc::stopRecording();
  std::fprintf(stderr, "-- allocation sites, frames %d..%d of the run --\n", from, from + kFrames);
  alloc::printTopSites(stderr, kTopSites, kFrames);
}
BENCHMARK(BM_FrameAllocations)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench_game
