// A full runner frame drawn offscreen (nine road pieces of boxes, 60 six-part stickmen, 40 labels,
// about 30 UI quads and texts) against a bare clear-and-present frame, on the same window.
// Each iteration reads one pixel back, so the GPU's (or llvmpipe's) work is inside the timing.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/render/gl_renderer.h"
#include "platform/render/null_renderer.h"
#include "platform/render/window.h"
#include "tests/platform/render/sample_scene.h"

namespace engine {
namespace {

constexpr SampleSceneSize kFullFrame{9, 60, 40, 28};

struct Offscreen {
  Offscreen() : window(options()), renderer(window) {}
  static WindowOptions options() {
    WindowOptions o;
    o.mode = WindowMode::Offscreen;
    return o;
  }
  Window window;
  GlRenderer renderer;
};

Offscreen& offscreen() {
  static Offscreen instance;
  return instance;
}

void drawLoop(benchmark::State& state, const RenderFrame& frame) {
  Offscreen& o = offscreen();
  for (auto _ : state) {
    o.renderer.render(frame);
    o.window.present();
    benchmark::DoNotOptimize(o.renderer.readPixel(0, 0));
  }
  const FrameStats& stats = o.renderer.lastFrameStats();
  state.counters["instances"] = double(stats.meshInstances);
  state.counters["culled"] = double(stats.culledInstances);
  state.counters["labels"] = double(stats.labels);
  state.counters["ui"] = double(stats.uiQuads + stats.uiTexts);
  state.counters["draws"] = double(stats.drawCalls);
}

void BM_BareClearAndPresent(benchmark::State& state) {
  RenderFrame frame;
  frame.sky.reset();
  frame.clearColor = {0.2f, 0.4f, 0.8f, 1.0f};
  drawLoop(state, frame);
}
BENCHMARK(BM_BareClearAndPresent)->Unit(benchmark::kMillisecond);

void BM_FullFrame(benchmark::State& state) {
  Offscreen& o = offscreen();
  static const SampleMeshes meshes = registerSampleMeshes(o.renderer.meshes());
  RenderFrame frame;
  buildSampleScene(frame, o.renderer.meshes(), meshes, kFullFrame, glm::vec2(o.window.drawableSize()));
  drawLoop(state, frame);
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);

// The game's side of a frame: filling the description anew each frame, as the scene would.
void BM_BuildFullFrameDescription(benchmark::State& state) {
  NullRenderer renderer;
  const SampleMeshes meshes = registerSampleMeshes(renderer.meshes());
  RenderFrame frame;
  for (auto _ : state) {
    buildSampleScene(frame, renderer.meshes(), meshes, kFullFrame, {540.0f, 960.0f});
    renderer.render(frame);
    benchmark::DoNotOptimize(frame.meshes.data());
  }
}
BENCHMARK(BM_BuildFullFrameDescription)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
