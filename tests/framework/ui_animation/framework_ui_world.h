#pragma once
// A headless world wired as the app wires the UI (screen, input latch, event system, late-stage
// layout) with the framework's UI types registered, and helpers that build UI objects.
#include <gtest/gtest.h>

#include <string>

#include "framework/screens/register.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/register.h"
#include "platform/ui/ui_screen.h"

namespace fwtest {

constexpr float kFrame = 1.0f / 60.0f;

class FrameworkUiWorld : public ::testing::Test {
 protected:
  FrameworkUiWorld() {
    engine::registerUiTypes();
    Quorvane::registerFrameworkUiTypes();
    world.provide(&screen);
    input.attach(world);
    events.attach();
    engine::attachCanvasLayout(world);
    screen.setSize({1080.0f, 1920.0f});
    canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  // A rectangle of `size` under `parent` (the canvas by default), centred on its anchor point.
  engine::RectTransform* addRect(std::string name, glm::vec2 size, engine::GameObject* parent = nullptr,
                                 glm::vec2 position = glm::vec2(0.0f)) {
    engine::GameObject* o = world.CreateObject(std::move(name), &(parent ? parent : canvas)->transform());
    auto* r = o->AddComponent<engine::RectTransform>();
    r->setSizeDelta(size);
    r->setAnchoredPosition(position);
    return r;
  }
  // A rectangle stretched over the whole of `parent` (the canvas by default).
  engine::RectTransform* addFullRect(std::string name, engine::GameObject* parent = nullptr) {
    engine::RectTransform* r = addRect(std::move(name), glm::vec2(0.0f), parent);
    r->setAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    return r;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }
  // Steps whole frames covering `seconds`.
  void stepSeconds(float seconds) { step(int(seconds / kFrame + 0.5f)); }
  void pressKey(const char* key) {
    input.injectKey(key);
    step();
  }

  engine::World world{SQUADGUN_ASSET_DIR, 1};
  engine::UiScreen screen;
  engine::Input input;
  engine::EventSystem events{world, input};
  engine::GameObject* canvas = nullptr;
};

}  // namespace fwtest
