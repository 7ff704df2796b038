#pragma once
// HomeScreenWorld: the game's world with the real home screen template under a canvas, a screen
// manager holding it and an empty "game" screen, a fixed local clock, and a popup manager whose
// popups ("message", "free_gifts") only record what they were opened with.
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/popups/popup.h"
#include "platform/clock/local_clock.h"
#include "platform/ui/ui_screen.h"
#include "tests/game/support/game_world_test.h"

namespace game {
class FreeGiftButton;
class MainScreen;
class UpgradeButton;
}  // namespace game

namespace gametest {

class RecordingPopup : public Quorvane::Popup {
 public:
  static constexpr const char* TypeName = "RecordingPopup";
  static void Reflect(engine::TypeBuilder<RecordingPopup>&) {}
  void OnShowing(const Quorvane::PopupData& inData) override {
    ++shows;
    received = inData;
  }
  int shows = 0;
  Quorvane::PopupData received;
};

class HomeScreenWorld : public GameWorldTest {
 protected:
  HomeScreenWorld() : GameWorldTest(7) {}
  void SetUp() override;

  // Builds the scene and runs its first frame (the home screen shows).
  void start();
  void step(int frames = 1);
  void stepSeconds(float seconds);

  engine::GameObject& find(const std::string& pathUnderColumn) const;
  std::string textAt(const std::string& pathUnderColumn) const;
  bool activeAt(const std::string& pathUnderColumn) const;
  game::UpgradeButton& upgrade(int id) const;
  game::FreeGiftButton& gift() const;
  // Presses on the buttons of those objects, delivered as the event system does: in the input
  // stage of one frame, each only to a button that is interactable then.
  void pressInOneFrame(std::initializer_list<std::string> pathsUnderColumn);
  void press(const std::string& pathUnderColumn) { pressInOneFrame({pathUnderColumn}); }

  engine::LocalClock clock;
  engine::UiScreen screen;
  game::MainScreen* mainScreen = nullptr;
  RecordingPopup* message = nullptr;
  RecordingPopup* freeGifts = nullptr;

 private:
  std::vector<std::string> pendingPresses;
};

}  // namespace gametest
