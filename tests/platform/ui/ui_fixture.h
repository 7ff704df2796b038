#pragma once
// A headless world with the UI wired as the app wires it: screen, input latch, event system and
// late-stage layout. Helpers build canvases and rectangles and drive the pointer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/render_frame.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/register.h"
#include "platform/ui/ui_queries.h"
#include "platform/ui/ui_screen.h"

namespace uitest {

struct RectSpec {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0.0f};
  glm::vec2 size{100.0f};
};

class UiWorld : public ::testing::Test {
 protected:
  explicit UiWorld(const std::filesystem::path& assetDir = SQUADGUN_ASSET_DIR) : world(assetDir, 1) {
    engine::registerUiTypes();
    world.provide(&screen);
    input.attach(world);
    events.attach();
    engine::attachCanvasLayout(world);
  }

  // A canvas filling a screen of `size` pixels; `scaled` adds the default scaler (1080×1920 reference).
  engine::GameObject* makeCanvas(glm::vec2 size, bool scaled = false) {
    screen.setSize(size);
    engine::GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    if (scaled) canvas->AddComponent<engine::CanvasScaler>();
    return canvas;
  }

  static engine::GameObject* addRect(engine::GameObject* parent, std::string name, const RectSpec& shape) {
    engine::GameObject* o = parent->world().CreateObject(std::move(name), &parent->transform());
    auto* r = o->AddComponent<engine::RectTransform>();
    r->setAnchors(shape.anchorMin, shape.anchorMax);
    r->setPivot(shape.pivot);
    r->setSizeDelta(shape.size);
    r->setAnchoredPosition(shape.position);
    return o;
  }

  // The object's rectangle on screen in pixels, origin top-left (ignoring rotation).
  static engine::Rect screenRectOf(const engine::GameObject* o) {
    const auto* r = o->GetComponent<engine::RectTransform>();
    const glm::vec2 lowerLeft = *engine::localPointToScreenPoint(*r, r->rect().min());
    const glm::vec2 upperRight = *engine::localPointToScreenPoint(*r, r->rect().max());
    return {lowerLeft.x, upperRight.y, upperRight.x - lowerLeft.x, lowerLeft.y - upperRight.y};
  }

  void step() { world.step(1.0f / 60.0f); }
  void pointer(engine::PointerAction action, glm::vec2 at) {
    input.injectPointer(action, at);
    step();
  }
  void tap(glm::vec2 at) {
    pointer(engine::PointerAction::Down, at);
    pointer(engine::PointerAction::Up, at);
  }

  engine::World world;
  engine::UiScreen screen;
  engine::Input input;
  engine::EventSystem events{world, input};
};

}  // namespace uitest
