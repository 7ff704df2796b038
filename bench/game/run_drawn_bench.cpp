// A frame of the run drawn offscreen with the real renderer at the default window size (540 ×
// 960), every effect on (tracers, muzzle flashes, hit flashes, debris, shadows, labels and their
// shields), beside a bare clear-and-present on a window of the same size in the same process.
// Each frame reads one pixel back, so the GPU's (or the software driver's) work is inside the
// timing. The run's frames are those of bench_game's level (a squad of 140 on the largest gun):
// the middle of the level (argument 0) and its heaviest window (argument 1); the steady frames'
// heap allocations are counted, and those of our own code told apart from the driver's.
#include <cstdio>

#include <benchmark/benchmark.h>

#include "bench/game/alloc_counter.h"
#include "bench/game/frame_stats.h"
#include "bench/game/game_session.h"
#include "bench/game/level_probe.h"
#include "platform/core/world.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/render_frame.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"

namespace bench_game {
namespace {

constexpr int kFrames = 60;
constexpr int kTopSites = 6;
constexpr int kWarmFrames = 10;

// Registered first, so its window is made and closed before the game's opens.
void BM_BareClearAndPresent(benchmark::State& state) {
  engine::WindowOptions options;
  options.mode = engine::WindowMode::Offscreen;
  engine::Window window(options);
  engine::GlRenderer renderer(window);
  engine::RenderFrame frame;
  frame.sky.reset();
  frame.clearColor = {0.2f, 0.4f, 0.8f, 1.0f};
  const auto draw = [&] {
    renderer.render(frame);
    window.present();
    benchmark::DoNotOptimize(renderer.readPixel(0, 0));
  };
  for (int i = 0; i < kWarmFrames; ++i) draw();  // the driver compiles its shaders on the first
  FrameStats stats;
  for (auto _ : state) stats.time(state, draw);
  stats.report(state);
  state.counters["width"] = window.drawableSize().x;
  state.counters["height"] = window.drawableSize().y;
}
BENCHMARK(BM_BareClearAndPresent)->MinTime(2.0)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RunFrameDrawn(benchmark::State& state) {
  GameSession& session = sharedSession();
  session.setSetup({});
  const LevelProbe& probe = levelProbe();
  const int from = state.range(0) == 0 ? probe.levelFrames / 2 : probe.heaviestStart;
  engine::Renderer* renderer = session.runtime().world().service<engine::Renderer>();
  FrameStats stats;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    session.startRun();
    session.advance(from);
    state.ResumeTiming();
    const std::uint64_t before = alloc::count();
    for (int f = 0; f < kFrames; ++f)
      stats.time(state, [&] {
        session.frame();
        benchmark::DoNotOptimize(renderer->readPixel(0, 0));
      });
    allocations += alloc::count() - before;
  }
  stats.report(state);
  state.counters["start_frame"] = from;
  state.counters["allocs_per_frame"] = double(allocations) / double(kFrames * state.iterations());

  // The same frames again with their call chains tallied (slower, so not timed).
  session.startRun();
  session.advance(from);
  alloc::startRecording();
  session.advance(kFrames);
  alloc::stopRecording();
  state.counters["own_allocs_per_frame"] = double(alloc::ownHits()) / kFrames;
  std::fprintf(stderr, "-- allocation sites of the drawn frames %d..%d of the run --\n", from, from + kFrames);
  alloc::printTopSites(stderr, kTopSites, kFrames);
}
BENCHMARK(BM_RunFrameDrawn)->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench_game
