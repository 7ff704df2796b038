// The settings switches storing at once, the failure panel's retry replaying the same level, the
// message's text, and what the back key does on each.
#include "framework/sound/sound_manager.h"
#include "framework/toggle/toggle_slider.h"
#include "game/ui/popups/level_failed.h"
#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_queries.h"
#include "platform/input/input.h"
#include "tests/game/ui/popups/popup_scene.h"

namespace popuptest {
namespace {

constexpr const char* kSettings = "Canvas/Popups/Settings/Panel/";

class MinorPopups : public PopupScene {
 protected:
  Quorvane::ToggleSlider& toggle(const std::string& row) {
    return *world().Find(std::string(kSettings) + row + "/Switch")->GetComponent<Quorvane::ToggleSlider>();
  }
  // A press on the half of the switch that turns it on (right) or off (left).
  void pressSwitch(const std::string& row, bool on) {
    const std::string path = std::string(kSettings) + row + "/Switch";
    const glm::vec2 at = *engine::rectCenterOnScreen(world(), path) + glm::vec2(on ? 20.0f : -20.0f, 0.0f);
    runtime->input().injectPointer(engine::PointerAction::Down, at);
    step();
    runtime->input().injectPointer(engine::PointerAction::Up, at);
    step();
  }
  std::optional<int> stored(const char* key) { return runtime->prefs().findInt(key); }

  bool pressedTwice = false;
};

TEST_F(MinorPopups, EverySwitchStoresItsSettingAtOnce) {
  popups().Show("settings");
  stepSeconds(0.5f);
  EXPECT_TRUE(toggle("Sound").IsOn());
  EXPECT_FALSE(toggle("Music").IsOn()) << "music is off until switched on";
  EXPECT_TRUE(toggle("Vibration").IsOn());
  EXPECT_FALSE(stored("_set_sound")) << "opening writes nothing";

  pressSwitch("Vibration", false);
  EXPECT_EQ(stored("_set_vibrate"), 0) << "stored before the popup closes";
  EXPECT_FALSE(Quorvane::SoundManager::Instance()->IsVibrateOn());
  pressSwitch("Sound", false);
  EXPECT_EQ(stored("_set_sound"), 0);
  pressSwitch("Music", true);
  EXPECT_EQ(stored("_set_music"), 1);
  EXPECT_TRUE(isOpen("settings"));
}

TEST_F(MinorPopups, AfterAReloadTheSwitchesShowTheStoredSettingsAndWriteNothing) {
  runtime->prefs().setInt("_set_sound", 0);
  Quorvane::SoundManager::Instance()->SetSoundTypeOnOff(Quorvane::SoundType::SoundEffect, false);
  world().LoadScene(0);
  step(2);
  popups().Show("settings");
  stepSeconds(0.5f);
  EXPECT_FALSE(toggle("Sound").IsOn());
  EXPECT_EQ(stored("_set_sound"), 0);
  click(std::string(kSettings) + "Close");
  stepSeconds(0.5f);
  EXPECT_FALSE(isOpen("settings"));
  EXPECT_EQ(stored("_set_sound"), 0);
}

TEST_F(MinorPopups, RetryReloadsTheSameLevel) {
  gm().SetLevel(3);
  gm().SetLevelStep(4);
  popups().Show("level_failed");
  stepSeconds(0.5f);
  const std::uint64_t loadsBefore = world().sceneLoadCount();
  click("Canvas/Popups/LevelFailed/Panel/Retry");
  EXPECT_EQ(world().sceneLoadCount(), loadsBefore + 1);
  EXPECT_FALSE(isOpen("level_failed")) << "the reloaded scene starts with no popup";
  EXPECT_EQ(gm().Level(), 3);
  EXPECT_EQ(gm().LevelStep(), 4);
}

TEST_F(MinorPopups, TwoRetryPressesInOneFrameReloadOnce) {
  popups().Show("level_failed");
  stepSeconds(0.5f);
  const std::uint64_t loadsBefore = world().sceneLoadCount();
  world().addStageHook(engine::FrameStage::Tweens, [this] {
    if (std::exchange(pressedTwice, true)) return;
    auto* failed = world().FindObjectOfType<game::LevelFailed>();
    failed->OnRetryButtonClicked();
    failed->OnRetryButtonClicked();
  });
  step(3);
  EXPECT_EQ(world().sceneLoadCount(), loadsBefore + 1);
}

TEST_F(MinorPopups, LevelFailedIgnoresTheBackKey) {
  popups().Show("level_failed");
  stepSeconds(0.5f);
  runtime->input().injectKey("Escape");
  step(2);
  EXPECT_TRUE(isOpen("level_failed"));
  EXPECT_TRUE(world().Find("Canvas/Popups/LevelFailed")->activeInHierarchy());
}

TEST_F(MinorPopups, MessageShowsTheGivenTextAndClosesOnTheBackKey) {
  popups().Show("message", {std::string("Not Enough Money")});
  stepSeconds(0.5f);
  EXPECT_EQ(text("Canvas/Popups/Message/Panel/Text"), "Not Enough Money");
  const std::vector<std::string> shown = visibleTexts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Not Enough Money"), shown.end());
  runtime->input().injectKey("Escape");
  stepSeconds(0.5f);
  EXPECT_FALSE(isOpen("message"));
}

TEST_F(MinorPopups, MessageWithoutATextLogsOneLineAndShowsNothing) {
  popups().Show("message", {42});
  step(2);
  EXPECT_EQ(warnings().size(), 1u);
  EXPECT_FALSE(isOpen("message"));
  EXPECT_FALSE(world().Find("Canvas/Popups/Message", true)->activeSelf());
}

}  // namespace
}  // namespace popuptest
