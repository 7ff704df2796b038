// The canvas's own costs on a screen of 500 elements: a layout pass, a hit test (as a press does,
// layout included and alone), and building the draw list.
#include <benchmark/benchmark.h>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/render_frame.h"
#include "platform/render/null_renderer.h"
#include "platform/scene/drawable.h"
#include "platform/scene/mesh_catalog.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_screen.h"

namespace {

using namespace engine;

constexpr int kPanels = 50;
constexpr int kPerPanel = 9;  // 50 panels of 9 children and the panels themselves: 500 elements

// A portrait screen of 50 panels in a grid, each with a background, a button, labels and icons.
struct UiScreenScene {
  // Builds the whole tree before a benchmark's loop starts. The screen gets its size and is
  // provided to the world before the canvas exists.
  UiScreenScene() {
    screen.setSize({1080, 1920});
    world.provide(&screen);
    canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    for (int p = 0; p < kPanels; ++p) {
      GameObject* panel = world.CreateObject("panel", &canvas->transform());
      auto* r = panel->AddComponent<RectTransform>();
      // Integer division picks the row and the remainder the column, in 5 columns by 10 rows.
      // Panel 7 is column 2, row 1, so its anchors run from (0.4, 0.1) to (0.6, 0.2).
      r->setAnchors({(p % 5) / 5.0f, (p / 5) / 10.0f}, {(p % 5 + 1) / 5.0f, (p / 5 + 1) / 10.0f});
      r->setSizeDelta({-8, -8});
      panel->AddComponent<UiImage>();
      panel->AddComponent<CanvasGroup>();
      for (int c = 0; c < kPerPanel; ++c) {
        GameObject* child = world.CreateObject("item", &panel->transform());
        auto* cr = child->AddComponent<RectTransform>();
        cr->setAnchors({(c % 3) / 3.0f, (c / 3) / 3.0f}, {(c % 3 + 1) / 3.0f, (c / 3 + 1) / 3.0f});
        cr->setSizeDelta({-4, -4});
        // The column decides the kind: 0 is a text, 1 an image with a button, 2 a plain image.
        // That gives each panel 3 texts and 6 images, 3 of them clickable.
        if (c % 3 == 0) {
          child->AddComponent<Text>()->setText("LEVEL 12");
        } else {
          child->AddComponent<UiImage>();
          if (c % 3 == 1) child->AddComponent<Button>();
        }
      }
    }
    // Runs the first frame here so that its work is not timed.
    world.step(1.0f / 60.0f);
  }

  World world{".", 1};
  UiScreen screen;
  Input input;
  // Built from world and input, so it must stay declared after both.
  EventSystem events{world, input};
  GameObject* canvas = nullptr;
};

void BM_Layout500(benchmark::State& state) {
  UiScreenScene scene;
  Canvas* canvas = scene.canvas->GetComponent<Canvas>();
  for (auto _ : state) {
    canvas->updateLayout({1080, 1920});
    benchmark::DoNotOptimize(canvas->elements().data());
  }
  // The element count is read from the canvas, so the rate stays per element if the grid's
  // constants change.
  state.SetItemsProcessed(state.iterations() * std::int64_t(canvas->elements().size()));
}
BENCHMARK(BM_Layout500);

void BM_RaycastAfterLayout500(benchmark::State& state) {
  UiScreenScene scene;
  Canvas* canvas = scene.canvas->GetComponent<Canvas>();
  // Laid out once outside the loop, which leaves only the raycast in the timing.
  canvas->updateLayout({1080, 1920});
  float x = 0;
  for (auto _ : state) {
    // Walks a diagonal in steps of 37 so that successive tests hit different places: (37, 1882),
    // (74, 1845) and so on to x = 1110, then back to 0.5.
    x = x > 1079 ? 0.5f : x + 37.0f;
    benchmark::DoNotOptimize(canvas->raycast({x, 1919.0f - x}));
  }
}
BENCHMARK(BM_RaycastAfterLayout500);

void BM_PressHitTest500(benchmark::State& state) {
  UiScreenScene scene;
  float x = 0;
  for (auto _ : state) {
    // The same walk as in the raycast benchmark, so the two results compare over the same points.
    x = x > 1079 ? 0.5f : x + 37.0f;
    benchmark::DoNotOptimize(scene.events.objectAt({x, 1919.0f - x}));
  }
}
BENCHMARK(BM_PressHitTest500);

void BM_DrawList500(benchmark::State& state) {
  UiScreenScene scene;
  Canvas* canvas = scene.canvas->GetComponent<Canvas>();
  NullRenderer renderer;
  MeshCatalog meshes(renderer.meshes());
  RenderFrame frame;
  for (auto _ : state) {
    // Without the clear, each pass would append to the last one's list and the cost would grow
    // with the iterations.
    frame.clear();
    canvas->draw(frame, DrawContext{meshes, &renderer, {1080, 1920}});
    benchmark::DoNotOptimize(frame.ui.data());
  }
}
BENCHMARK(BM_DrawList500);

}  // namespace
