#pragma once
// PopupScene: the real game scene, composed as the game runs it (headless, in-memory store, a fixed
// seed and a fixed local clock), for opening popups by id and pressing their buttons through the
// UI's event system.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/squadgun/game_runtime.h"
#include "framework/popups/popup_manager.h"
#include "game/state/game_manager.h"
#include "platform/clock/local_clock.h"

namespace popuptest {

class PopupScene : public ::testing::Test {
 protected:
  explicit PopupScene(bool offscreen = false);

  void step(int frames = 1);
  void stepSeconds(float seconds);
  // Presses and releases the pointer on the centre of the UI object at `path`.
  void click(const std::string& path);
  void setClock(const std::string& iso);
  // The text of the label at `path` ("" when there is none).
  std::string text(const std::string& path);
  // The texts of every visible label.
  std::vector<std::string> visibleTexts();
  bool isOpen(const std::string& popupId);
  // The warnings logged since the last call.
  std::vector<std::string> warnings();
  Quorvane::PopupManager& popups();
  game::GameManager& gm();
  engine::World& world() { return runtime->world(); }
  engine::LocalClock& clock();
  // A rectangle of the scene to fly the gift from, as the home screen's gift button would hand over.
  engine::Ref<engine::RectTransform> someRect();

  std::unique_ptr<squadgun::GameRuntime> runtime;
};

}  // namespace popuptest
