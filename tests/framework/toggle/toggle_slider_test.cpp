// The on/off switch: its first frame, finger handling on either half, the handle's slide and the
// display that follows it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "framework/screens/register.h"
#include "framework/toggle/toggle_slider.h"
#include "platform/core/asset_library.h"
#include "platform/core/data_error.h"
#include "platform/core/game_object.h"
#include "platform/ui/register.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "tests/framework/ui_animation/framework_ui_world.h"

using Quorvane::ToggleSlider;

namespace {

constexpr glm::vec4 kOn{0, 1, 0, 1};
constexpr glm::vec4 kOff{0.5f, 0.5f, 0.5f, 1};

class Switch : public fwtest::FrameworkUiWorld {
 protected:
  // A switch 200 wide at the centre of the screen, not yet through its first frame.
  Switch() {
    engine::RectTransform* root = addRect("Switch", {200, 80});
    root->gameObject().AddComponent<engine::UiImage>();
    toggle = root->gameObject().AddComponent<ToggleSlider>();
    engine::RectTransform* area = addRect("Area", {200, 80}, &root->gameObject());
    engine::RectTransform* handle = addRect("Handle", {80, 80}, &area->gameObject());
    toggle->handle = handle;
    toggle->handleSlideArea = area;
    toggle->handleColorGraphic = handle->gameObject().AddComponent<engine::UiImage>();
    handle->gameObject().AddComponent<Quorvane::ToggleSliderHandle>();
    toggle->textON = addRect("On", {100, 80}, &root->gameObject())->gameObject().AddComponent<engine::Text>();
    toggle->textOFF = addRect("Off", {100, 80}, &root->gameObject())->gameObject().AddComponent<engine::Text>();
    toggle->handleOnColor = kOn;
    toggle->handleOffColor = kOff;
    // Added before the first frame, so the list also records the value that the first frame
    // applies.
    toggle->OnValueChanged().add([this](bool on) { told.push_back(on); });
  }

  float handleX() { return toggle->handle->anchoredPosition().x; }
  glm::vec4 handleColour() { return toggle->handleColorGraphic->color(); }
  // A screen point on the switch, `dx` pixels right of its centre.
  static glm::vec2 onSwitch(float dx) { return {540.0f + dx, 960.0f}; }
  // The injected event is handled during the step, so results can be read as soon as this returns.
  void pointer(engine::PointerAction action, glm::vec2 at) {
    input.injectPointer(action, at);
    step();
  }

  ToggleSlider* toggle = nullptr;
  std::vector<bool> told;
};

TEST_F(Switch, AValueSetByCodeBeforeTheFirstFrameIsKept) {
  // The default is on, so a switch still off after the step shows that the first frame did not
  // overwrite the value set here.
  toggle->SetToggle(false, false);
  step();
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FLOAT_EQ(handleX(), -100);
  EXPECT_FLOAT_EQ(toggle->textOFF->color().a, 1);
  EXPECT_FLOAT_EQ(toggle->textON->color().a, 0);
  EXPECT_EQ(handleColour(), kOff);
  // The first entry comes from SetToggle and the second from the first frame, which applies the
  // same value again.
  EXPECT_EQ(told, (std::vector<bool>{false, false})) << "told at every application";
}

TEST_F(Switch, AnUntouchedSwitchTakesItsDefaultOnTheFirstFrame) {
  step();
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_FLOAT_EQ(handleX(), 100);
  EXPECT_EQ(handleColour(), kOn);
  EXPECT_EQ(told, std::vector<bool>{true});
}

TEST_F(Switch, SettingTheValueDirectlyChangesNothingElse) {
  step();
  toggle->SetIsOn(false);
  // Only the stored value changed: the handle stays on the "on" side and the listener heard
  // nothing beyond the first frame.
  EXPECT_FLOAT_EQ(handleX(), 100);
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(Switch, TouchingTheOtherHalfSwitchesAtOnceAndTheReleaseDoesNothingMore) {
  // Has to be set before the first step, since that is when the default is applied.
  toggle->defaultIsOn = false;
  step();
  // 50 pixels right of the centre is the "on" half, and the switch is off, so the press alone
  // flips it.
  pointer(engine::PointerAction::Down, onSwitch(50));
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_FLOAT_EQ(handleX(), 100) << "without a slide duration the handle jumps";
  pointer(engine::PointerAction::Up, onSwitch(50));
  // The false is from the first frame and the true from the press; the release adds no third
  // entry.
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

TEST_F(Switch, TouchingTheMatchingHalfChangesNothing) {
  step();
  pointer(engine::PointerAction::Down, onSwitch(60));
  pointer(engine::PointerAction::Up, onSwitch(60));
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(Switch, TheHandleSlidesEasedOutAndTheDisplayFollowsIt) {
  toggle->handleAnimSpeed = 0.2f;
  step();
  toggle->SetToggle(false, true);
  EXPECT_TRUE(toggle->isHandleAnimating);
  stepSeconds(0.1f);
  // A cubic ease-out at half time gives 1 - 0.5^3 = 0.875. The way from 100 to -100 is 200 long,
  // so the handle should be near 100 - 175 = -75.
  EXPECT_NEAR(handleX(), 100 - 200 * 0.875f, 2) << "eased out: seven eighths of the way at half time";
  EXPECT_GT(toggle->textON->color().a, 0);
  EXPECT_LT(toggle->textON->color().a, 1);
  // 0.25 s in total, past the 0.2 s slide, so the handle and the display must now have their exact
  // end values.
  stepSeconds(0.15f);
  EXPECT_FALSE(toggle->isHandleAnimating);
  EXPECT_FLOAT_EQ(handleX(), -100);
  EXPECT_EQ(handleColour(), kOff);
  EXPECT_FLOAT_EQ(toggle->textOFF->color().a, 1);
}

TEST_F(Switch, AHandleThatFollowsTheFingerDecidesAtRelease) {
  toggle->defaultIsOn = false;
  toggle->handleFollowsMouse = true;
  step();
  pointer(engine::PointerAction::Down, onSwitch(30));
  // The handle sits under the finger, but the value stays off although the finger is already on
  // the "on" half.
  EXPECT_FLOAT_EQ(handleX(), 30);
  EXPECT_FALSE(toggle->IsOn());
  // 150 is beyond the end of the slide area at 100, so the handle stops there while the finger
  // goes on.
  pointer(engine::PointerAction::Move, onSwitch(150));
  EXPECT_FLOAT_EQ(handleX(), 100) << "clamped to the slide area";
  EXPECT_FALSE(toggle->IsOn());
  pointer(engine::PointerAction::Up, onSwitch(150));
  // Only the release sets the value, from the side the handle was left on.
  EXPECT_TRUE(toggle->IsOn());
}

}  // namespace

namespace {

// A switch's references come from its data; one left out stops loading with the file and path.
TEST(SwitchData, AMissingReferenceIsADataErrorNamingTheFileAndPath) {
  // The template names its component by type, so the types must be registered before it is loaded.
  engine::registerUiTypes();
  Quorvane::registerFrameworkUiTypes();
  // The process id keeps test processes that run at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("sg_switch_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "templates");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before it is loaded. It sets only defaultIsOn and leaves the references out.
  std::ofstream(dir / "templates" / "switch.json") << R"({"object": {"name": "Switch", "components": [{"type": "ToggleSlider", "fields": {"defaultIsOn": true}}]}})";
  engine::World world(dir, 1);
  try {
    world.assets().prototype("templates/switch.json");
    // Reached only if loading did not throw.
    ADD_FAILURE() << "expected a DataError";
  } catch (const engine::DataError& e) {
    const std::string message = e.what();
    // The path leads to the missing field: component 0 of the object, field "handle".
    EXPECT_NE(message.find("switch.json: /object/components/0/fields/handle"), std::string::npos) << message;
    EXPECT_NE(message.find("required reference of ToggleSlider is not set"), std::string::npos) << message;
  }
  // The checks above do not end the test when they fail, so the directory is removed in that case
  // too.
  std::filesystem::remove_all(dir);
}

}  // namespace
