// Heap allocations in steady-state frames of play: operator new calls over 60 frames, mid-run
// (argument 0) and in the heaviest window (argument 1). A second pass over the same frames tallies
// the call chains and prints the top ones to stderr. BM_HomeScreenAllocations counts the frames of
// the home screen before a run, over 3 s: with the gift due (argument 0: its shake) and with the
// gift's countdown running (argument 1).
#include <cstdio>

#include <benchmark/benchmark.h>

#include "bench/game/alloc_counter.h"
#include "bench/game/game_session.h"
#include "bench/game/level_probe.h"
#include "game/ui/screens/free_gift_button.h"
#include "platform/prefs/pref_store.h"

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

void BM_HomeScreenAllocations(benchmark::State& state) {
  constexpr int kSettleFrames = 60;
  constexpr int kHomeFrames = 180;
  GameSession& session = sharedSession();
  session.setSetup({});
  // A next gift far in the stored form's future is pulled back to one interval: a countdown.
  const bool countdown = state.range(0) == 1;
  auto giftDue = [countdown](engine::PrefStore& prefs) {
    if (countdown) prefs.setString(game::FreeGiftButton::kTimestampKey, "-1");
  };
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    session.reload(giftDue);
    session.advance(kSettleFrames);
    state.ResumeTiming();
    const std::uint64_t before = alloc::count();
    session.advance(kHomeFrames);
    allocations += alloc::count() - before;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(kHomeFrames * state.iterations());

  session.reload(giftDue);
  session.advance(kSettleFrames);
  alloc::startRecording();
  session.advance(kHomeFrames);
  alloc::stopRecording();
  std::fprintf(stderr, "-- allocation sites, %d frames of the home screen --\n", kHomeFrames);
  alloc::printTopSites(stderr, kTopSites, kHomeFrames);
}
BENCHMARK(BM_HomeScreenAllocations)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench_game
