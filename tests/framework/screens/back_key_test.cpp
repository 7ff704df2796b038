// The device back key: open popups take it first (newest, when allowed), then the screens go back,
// hand it to the screen, or quit the application on the home screen.
#include <gtest/gtest.h>

#include "tests/framework/screens/screen_world.h"

namespace {

class BackKey : public fwtest::ScreenWorld {
 protected:
  void SetUp() override {
    makePopups({{"settings"}, {"level_failed", {}, false}});
    makeScreens({"main", "game"});
  }
  // A press and its release, so that presses in a row each count.
  void back() {
    pressKey("Escape");
    step();
  }
};

TEST_F(BackKey, OnTheHomeScreenQuitsTheApplication) {
  back();
  EXPECT_EQ(quits, 1);
}

TEST_F(BackKey, WithAPopupOpenOnlyThePopupLayerReacts) {
  manager->Show("game");
  popups->Show("settings");
  back();
  EXPECT_TRUE(openIds().empty());
  EXPECT_EQ(manager->CurrentScreenId(), "game");
  back();
  EXPECT_EQ(manager->CurrentScreenId(), "main") << "the next press reaches the screens";
  EXPECT_EQ(quits, 0);
}

TEST_F(BackKey, APopupThatRefusesItKeepsTheScreensStill) {
  popups->Show("level_failed");
  back();
  EXPECT_EQ(openIds(), std::vector<std::string>{"level_failed"});
  EXPECT_EQ(quits, 0);
}

TEST_F(BackKey, GoesBackFromAScreenWithImmediateBack) {
  manager->Show("game");
  back();
  EXPECT_EQ(manager->CurrentScreenId(), "main");
  EXPECT_TRUE(manager->backStack.empty());
}

TEST_F(BackKey, IsHandedToAScreenWithoutImmediateBack) {
  screen(1).immediateBack = false;
  manager->Show("game");
  back();
  EXPECT_EQ(screen(1).backPresses, 1);
  EXPECT_EQ(manager->CurrentScreenId(), "game");
  EXPECT_EQ(manager->backStack, std::vector<std::string>{"main"});
}

TEST_F(BackKey, IsHandedToAHomeScreenWithoutImmediateBackInsteadOfQuitting) {
  screen(0).immediateBack = false;
  back();
  EXPECT_EQ(screen(0).backPresses, 1);
  EXPECT_EQ(quits, 0);
  EXPECT_EQ(manager->CurrentScreenId(), "main");
}

}  // namespace
