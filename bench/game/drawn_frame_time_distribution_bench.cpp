// How even the frame time is over two minutes of play drawn offscreen with the real renderer at
// the default window size (see frame_distribution.h): each frame reads one pixel back, so the
// driver's work on it is inside its time. The wall time is the figure here, since a software
// driver rasterises on threads of its own; pinned to one core, their work is in the wall time.
#include <benchmark/benchmark.h>

#include "bench/game/frame_distribution.h"
#include "bench/game/game_session.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"

namespace bench_game {
namespace {

void BM_DrawnFrameTimeDistribution(benchmark::State& state) {
  const int level = int(state.range(0));
  GameSession& session = sharedSession();
  engine::Renderer* renderer = session.runtime().world().service<engine::Renderer>();
  PlayedFrames played;
  for (auto _ : state) played = playTwoMinutes(session, level, [&] { benchmark::DoNotOptimize(renderer->readPixel(0, 0)); });
  reportDistribution(state, played, level, RankBy::Wall);
}
BENCHMARK(BM_DrawnFrameTimeDistribution)->ArgName("level")->Arg(4)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench_game
