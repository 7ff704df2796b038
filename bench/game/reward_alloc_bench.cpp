// Heap allocations of the HUD and the coin bar: the game scene with the squad standing and the HUD
// shown (nothing else moves), first in plain frames, then while the treasure's ten coins fly into
// the bar and its label counts up through plain and abbreviated numbers — after a first reward
// has grown the coin pool to ten.
#include <cstdio>

#include <benchmark/benchmark.h>

#include "bench/game/alloc_counter.h"
#include "bench/game/game_session.h"
#include "framework/screens/screen_manager.h"
#include "game/ui/screens/currency_bar.h"

namespace bench_game {
namespace {

constexpr int kRewardFrames = 130;  // a ten-coin reward lasts 2.05 s
constexpr int kTopSites = 8;

// The scene reloaded and started, the HUD shown, the pool grown by one reward; the bar.
game::CurrencyBar& readyWithHud(GameSession& session) {
  session.reload();
  session.frame();
  Quorvane::ScreenManager::Instance()->Show("game");
  game::CurrencyBar* bar = game::CurrencyBar::Find(session.runtime().world());
  bar->Collect(0, 100, 10, nullptr, nullptr);
  session.advance(kRewardFrames);
  return *bar;
}

void BM_HudAllocations(benchmark::State& state) {
  GameSession& session = sharedSession();
  session.setSetup({});
  const bool reward = state.range(0) == 1;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game::CurrencyBar& bar = readyWithHud(session);
    state.ResumeTiming();
    const std::uint64_t before = alloc::count();
    if (reward) bar.Collect(100, 2500, 10, nullptr, nullptr);
    session.advance(kRewardFrames);
    allocations += alloc::count() - before;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(kRewardFrames * state.iterations());

  game::CurrencyBar& bar = readyWithHud(session);
  alloc::startRecording();
  if (reward) bar.Collect(100, 2500, 10, nullptr, nullptr);
  session.advance(kRewardFrames);
  alloc::stopRecording();
  std::fprintf(stderr, "-- allocation sites, HUD %s --\n", reward ? "counting a reward" : "standing");
  alloc::printTopSites(stderr, kTopSites, kRewardFrames);
}
BENCHMARK(BM_HudAllocations)->ArgName("reward")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench_game
