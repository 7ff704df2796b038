// The settings switches storing at once and applying (sound, reduce motion, palette, text size), the
// failure panel's retry replaying the same level, the message's text, and what the back key does on
// each.
#include "framework/sound/sound_manager.h"
#include "framework/toggle/toggle_slider.h"
#include "framework/ui_animation/ui_motion.h"
#include "game/level/bonus_lane.h"
#include "game/level/bonus_road_data.h"
#include "game/level/final_platform.h"
#include "game/obstacles/gate_child.h"
#include "game/obstacles/gate_operation.h"
#include "game/state/accessibility.h"
#include "game/state/accessibility_settings.h"
#include "game/state/run.h"
#include "game/ui/popups/level_failed.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/camera_shake.h"
#include "platform/scene/mesh_renderer.h"
#include "platform/ui/ui_screen.h"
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
  // Dereferences the lookup without a check, so the row must exist. The tests show the settings
  // popup before calling this.
  Quorvane::ToggleSlider& toggle(const std::string& row) {
    return *world().Find(std::string(kSettings) + row + "/Switch")->GetComponent<Quorvane::ToggleSlider>();
  }
  // A press on the half of the switch that turns it on (right) or off (left).
  void pressSwitch(const std::string& row, bool on) {
    const std::string path = std::string(kSettings) + row + "/Switch";
    // 20 pixels to either side of the centre picks the half. Asking for the state the switch
    // already has is therefore not a way to flip it.
    const glm::vec2 at = *engine::rectCenterOnScreen(world(), path) + glm::vec2(on ? 20.0f : -20.0f, 0.0f);
    runtime->input().injectPointer(engine::PointerAction::Down, at);
    // Press and release are injected in separate frames, each followed by a step that lets the UI
    // handle it.
    step();
    runtime->input().injectPointer(engine::PointerAction::Up, at);
    step();
  }
  // Empty when the key was never written. EXPECT_FALSE on the result therefore checks for a
  // missing entry, while a stored 0 counts as present and is compared by value.
  std::optional<int> stored(const char* key) { return runtime->prefs().findInt(key); }

  // Set by the stage hook in the double retry test so that it presses in one frame only. It is a
  // member because the hook reaches it through `this`, not through a local of the test body.
  bool pressedTwice = false;
};

TEST_F(MinorPopups, EverySwitchStoresItsSettingAtOnce) {
  popups().Show("settings");
  stepSeconds(0.5f);
  EXPECT_TRUE(toggle("Sound").IsOn());
  EXPECT_FALSE(toggle("Music").IsOn()) << "music is off until switched on";
  EXPECT_TRUE(toggle("Vibration").IsOn());
  // The popup has been open for half a second here, so setting the switches to their starting
  // positions has not been taken for a change by the player.
  EXPECT_FALSE(stored("_set_sound")) << "opening writes nothing";

  pressSwitch("Vibration", false);
  EXPECT_EQ(stored("_set_vibrate"), 0) << "stored before the popup closes";
  // Checks the running sound manager as well as the store: the setting has to take effect without
  // a reload.
  EXPECT_FALSE(Quorvane::SoundManager::Instance()->IsVibrateOn());
  pressSwitch("Sound", false);
  EXPECT_EQ(stored("_set_sound"), 0);
  pressSwitch("Music", true);
  EXPECT_EQ(stored("_set_music"), 1);
  EXPECT_TRUE(isOpen("settings"));
}

TEST_F(MinorPopups, AfterAReloadTheSwitchesShowTheStoredSettingsAndWriteNothing) {
  // Sets the store and the running sound manager alike, so the two agree before the scene is
  // loaded again.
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
  // Checked once after opening and once after closing, since either could write a switch's
  // position back.
  EXPECT_EQ(stored("_set_sound"), 0);
}

TEST_F(MinorPopups, ReduceMotionIsStoredAtOnceThenCutsTheCameraAndHastensTheUi) {
  engine::CameraBrain* brain = world().service<engine::CameraBrain>();
  ASSERT_TRUE(brain);
  // The first half records the default behaviour, a blend and a shake. Without it the later checks
  // for their absence would also pass if neither ever happened.
  gm().SwapGameCamera("RunCamera");
  step(2);
  EXPECT_TRUE(brain->IsBlending()) << "by default the view swings over";
  engine::CameraShake* shake = world().service<engine::CameraShake>();
  ASSERT_TRUE(shake);
  game::run::ShakeCamera(game::run::Impact::Blast);
  EXPECT_TRUE(shake->IsShaking()) << "by default an impact shakes the view";

  popups().Show("settings");
  stepSeconds(0.5f);
  EXPECT_FALSE(toggle("ReduceMotion").IsOn());
  EXPECT_FALSE(toggle("Palette").IsOn());
  EXPECT_FALSE(stored("_set_reduce_motion")) << "opening writes nothing";
  EXPECT_FALSE(stored("_set_palette"));
  pressSwitch("ReduceMotion", true);
  EXPECT_EQ(stored("_set_reduce_motion"), 1) << "stored before the popup closes";
  EXPECT_TRUE(game::Accessibility::ReduceMotion());
  // Twice the normal speed, which is what halves the time of the hide below.
  EXPECT_EQ(world().service<Quorvane::UiMotion>()->speed, 2.0f);

  click(std::string(kSettings) + "Close");
  // int(7.5) + 2 = 9 frames. At normal speed the 0.25 s hide would need 15, so the popup would
  // still be active at this point.
  step(int(0.25f * 60 / 2) + 2);
  EXPECT_FALSE(world().Find("Canvas/Popups/Settings", true)->activeSelf()) << "the hide ran in half its time";
  gm().SwapGameCamera("StartCamera");
  step(2);
  // Confirms that the camera really changed, so the missing blend below means a cut and not a swap
  // that never took place.
  EXPECT_EQ(brain->LiveCamera(), "StartCamera");
  EXPECT_FALSE(brain->IsBlending()) << "a cut";
  game::run::ShakeCamera(game::run::Impact::Blast);
  EXPECT_FALSE(shake->IsShaking()) << "no shake";
}

TEST_F(MinorPopups, TheSafePaletteIsStoredAndTheRebuiltLevelShowsIt) {
  popups().Show("settings");
  stepSeconds(0.5f);
  pressSwitch("Palette", true);
  EXPECT_EQ(stored("_set_palette"), 1);
  // Taken after the switch was pressed and before the popup closes, so the one extra load is tied
  // to the closing.
  const std::uint64_t loadsBefore = world().sceneLoadCount();
  click(std::string(kSettings) + "Close");
  stepSeconds(0.5f);
  EXPECT_EQ(world().sceneLoadCount(), loadsBefore + 1) << "the level in view is rebuilt in the new colours";

  std::vector<game::GateChild*> sides;
  world().FindObjectsOfType(sides);
  // An empty list would let the loop pass without checking a single gate.
  ASSERT_FALSE(sides.empty());
  for (game::GateChild* side : sides) {
    // Addition gates take entry 1 of the safe materials and gates of the other kinds entry 2.
    const bool adds = side->operationType == game::OperationType::Addition;
    EXPECT_EQ(side->meshRenderer->color(), side->mathGate->safeMaterials.at(adds ? 1 : 2));
  }
  std::vector<game::BonusLane*> lanes;
  world().FindObjectsOfType(lanes);
  const auto* platform = world().FindObjectOfType<game::FinalPlatform>();
  ASSERT_TRUE(platform && !lanes.empty());
  const std::vector<glm::vec4>& safe = platform->bonusRoadData->safeLaneColors;
  for (game::BonusLane* lane : lanes) {
    // Only the first object of each lane is sampled, and its colour may be any of the safe ones:
    // the test does not fix which lane gets which.
    const glm::vec4 color = lane->lanes.at(0)->GetComponentInChildren<engine::MeshRenderer>(true)->color();
    EXPECT_NE(std::find(safe.begin(), safe.end(), color), safe.end()) << lane->gameObject().name();
  }
}

TEST_F(MinorPopups, TheTextSizeButtonStepsThroughTheSizesStoringAndApplyingEach) {
  popups().Show("settings");
  stepSeconds(0.5f);
  const std::string button = std::string(kSettings) + "TextSize/Button";
  EXPECT_EQ(text(button + "/Value"), "100%");
  // Starting at 100, three presses go up through 125 and 150 and wrap back to 100. The text scale
  // follows as the percentage over 100, so 125 gives 1.25.
  for (int expected : {125, 150, 100}) {
    click(button);
    EXPECT_EQ(stored("_set_text_size"), expected);
    EXPECT_EQ(text(button + "/Value"), std::to_string(expected) + "%");
    EXPECT_FLOAT_EQ(world().service<engine::UiScreen>()->textScale(), float(expected) / 100.0f);
  }
}

TEST_F(MinorPopups, StoredAccessibilityValuesOutsideTheirChoicesReadAsDefaultsWithAWarningEach) {
  // Neither 130 nor 7 is one of the choices. They are written straight to the store, because the
  // setter refuses such values, as the end of this test shows for 175.
  runtime->prefs().setInt("_set_text_size", 130);
  runtime->prefs().setInt("_set_palette", 7);
  game::accessibility::Apply(world());
  // One warning for each bad value, so neither hides the other.
  EXPECT_EQ(warnings().size(), 2u);
  EXPECT_EQ(game::Accessibility::TextSizePercent(), 100);
  EXPECT_EQ(game::Accessibility::Palette(), game::ColorPalette::Standard);
  EXPECT_EQ(world().service<engine::UiScreen>()->textScale(), 1.0f);
  EXPECT_EQ(stored("_set_text_size"), 130) << "the store keeps what it holds";
  EXPECT_FALSE(game::accessibility::SetTextSize(world(), 175));
  // A refused size leaves the stored number as it was, even though that number is itself out of
  // range.
  EXPECT_EQ(stored("_set_text_size"), 130);
}

TEST_F(MinorPopups, RetryReloadsTheSameLevel) {
  // Level and step get different values, so a reload that reset, advanced or swapped them would be
  // noticed.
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
  // Runs inside the frame, which puts both presses before the next frame can begin. The exchange
  // returns the old flag while setting it, so later frames leave at once and the test counts the
  // loads of a single double press.
  world().addStageHook(engine::FrameStage::Tweens, [this] {
    if (std::exchange(pressedTwice, true)) return;
    auto* failed = world().FindObjectOfType<game::LevelFailed>();
    failed->OnRetryButtonClicked();
    failed->OnRetryButtonClicked();
  });
  // Three frames leave room for a second reload to show up in the count if one had been queued.
  step(3);
  EXPECT_EQ(world().sceneLoadCount(), loadsBefore + 1);
}

TEST_F(MinorPopups, LevelFailedIgnoresTheBackKey) {
  popups().Show("level_failed");
  stepSeconds(0.5f);
  runtime->input().injectKey("Escape");
  step(2);
  EXPECT_TRUE(isOpen("level_failed"));
  // Checks the object as well as the popup's open state, so a panel hidden while still listed as
  // open would fail.
  EXPECT_TRUE(world().Find("Canvas/Popups/LevelFailed")->activeInHierarchy());
}

TEST_F(MinorPopups, MessageShowsTheGivenTextAndClosesOnTheBackKey) {
  popups().Show("message", {std::string("Not Enough Money")});
  stepSeconds(0.5f);
  EXPECT_EQ(text("Canvas/Popups/Message/Panel/Text"), "Not Enough Money");
  // The label's own text could be right while it is not displayed, so the visible texts are
  // searched too.
  const std::vector<std::string> shown = visibleTexts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Not Enough Money"), shown.end());
  runtime->input().injectKey("Escape");
  stepSeconds(0.5f);
  EXPECT_FALSE(isOpen("message"));
}

TEST_F(MinorPopups, MessageWithoutATextLogsOneLineAndShowsNothing) {
  // An int stands where the text belongs, so the value is present but has the wrong type.
  popups().Show("message", {42});
  step(2);
  EXPECT_EQ(warnings().size(), 1u);
  EXPECT_FALSE(isOpen("message"));
  // The lookup includes inactive objects, since the refused popup is expected to be one.
  EXPECT_FALSE(world().Find("Canvas/Popups/Message", true)->activeSelf());
}

}  // namespace
}  // namespace popuptest
