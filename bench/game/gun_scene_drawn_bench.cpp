// Entering the gun scene from the game scene with the real renderer, drawn offscreen at the
// default window size: the load, then its first frame, in which the fourteen tile pictures are
// rendered from the display models and the whole screen is drawn; and, to compare, the frame
// after it. Its own binary: the game's managers are process-wide, so one process holds one game.
#include <benchmark/benchmark.h>

#include "app/squadgun/game_runtime.h"
#include "app/squadgun/options.h"
#include "bench/game/frame_stats.h"
#include "game/state/game_manager.h"
#include "platform/core/world.h"

namespace bench_game {
namespace {

squadgun::GameRuntime& drawnRuntime() {
  static squadgun::GameRuntime runtime([] {
    squadgun::Options o;
    o.offscreen = true;
    o.memoryPrefs = true;
    o.seed = 12345;
    o.assetDir = SQUADGUN_ASSET_DIR;
    return o;
  }());
  return runtime;
}

void BM_GunSceneLoadDrawn(benchmark::State& state) {
  squadgun::GameRuntime& runtime = drawnRuntime();
  FrameStats load, firstFrame, secondFrame;
  for (auto _ : state) {
    state.PauseTiming();
    runtime.world().LoadSceneNow(game::GameManager::GAME_SCENE_ID);
    runtime.frame(kFrameDt);
    state.ResumeTiming();
    load.time(state, [&] { runtime.world().LoadSceneNow(game::GameManager::GUN_SCENE_ID); });
    firstFrame.time(state, [&] { runtime.frame(kFrameDt); });
    secondFrame.time(state, [&] { runtime.frame(kFrameDt); });
  }
  load.report(state, "load_");
  firstFrame.report(state, "first_frame_");
  secondFrame.report(state, "second_frame_");
}
BENCHMARK(BM_GunSceneLoadDrawn)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench_game
