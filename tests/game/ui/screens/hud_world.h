#pragma once
// HudWorld: the game's headless world (GameWorldTest) wired as the app wires the UI — a portrait
// 1080×1920 screen, late-stage canvas layout — with the screen types registered and a scaled canvas,
// for tests of the coin bar and the HUD.
#include <string>

#include "framework/screens/register.h"
#include "game/ui/screens/register.h"
#include "platform/core/asset_library.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/register.h"
#include "platform/ui/ui_screen.h"
#include "tests/game/support/game_world_test.h"

namespace hudtest {

// Frames of 1/100 s, so that the timings in tenths of a second fall on whole frames.
constexpr float kFrame = 0.01f;

class HudWorld : public gametest::GameWorldTest {
 protected:
  HudWorld() : GameWorldTest(7) {}

  void SetUp() override {
    GameWorldTest::SetUp();
    engine::registerUiTypes();
    Quorvane::registerFrameworkUiTypes();
    game::registerScreenTypes();
    screen.setSize({1080.0f, 1920.0f});
    world.provide(&screen);
    engine::attachCanvasLayout(world);
    canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
  }

  // An instance of the template file under the canvas.
  engine::GameObject* spawnUi(const std::string& templateFile) {
    return world.Instantiate(world.assets().prototype(templateFile), &canvas->transform());
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }
  // Whole frames covering `seconds`.
  void stepSeconds(float seconds) { step(int(seconds / kFrame + 0.5f)); }

  engine::UiScreen screen;
  engine::GameObject* canvas = nullptr;
};

}  // namespace hudtest
