// Reloading the game scene: the load itself plus the next frame, in which the level is built.
#include <benchmark/benchmark.h>

#include "bench/game/frame_stats.h"
#include "bench/game/game_session.h"

namespace bench_game {
namespace {

void BM_SceneReload(benchmark::State& state) {
  GameSession& session = sharedSession();
  session.setSetup({});
  FrameStats stats;
  for (auto _ : state) {
    stats.time(state, [&] {
      session.reload();
      session.frame();
    });
  }
  stats.report(state);
}
BENCHMARK(BM_SceneReload)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench_game
