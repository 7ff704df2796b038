// Entering the gun scene from the game scene, headless: the load itself, then its first frame, in
// which the screen is shown with a tile for every gun (the pictures need a renderer: see
// bench_gun_scene_drawn).
#include <benchmark/benchmark.h>

#include "bench/game/frame_stats.h"
#include "bench/game/game_session.h"
#include "game/state/game_manager.h"
#include "platform/core/world.h"

namespace bench_game {
namespace {

void BM_GunSceneLoad(benchmark::State& state) {
  GameSession& session = sharedSession();
  FrameStats load, firstFrame;
  for (auto _ : state) {
    state.PauseTiming();
    session.reload();
    session.frame();
    state.ResumeTiming();
    load.time(state, [&] { session.runtime().world().LoadSceneNow(game::GameManager::GUN_SCENE_ID); });
    firstFrame.time(state, [&] { session.frame(); });
  }
  load.report(state, "load_");
  firstFrame.report(state, "first_frame_");
}
BENCHMARK(BM_GunSceneLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench_game
