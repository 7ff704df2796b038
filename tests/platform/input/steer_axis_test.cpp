// The steering axis: keys and the left stick, through the window feed and the injected one.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/window_event.h"

using namespace engine;

namespace {

// Drives the steering axis through window events. The helpers only queue an event; the axis is
// read after a step has taken it in.
class SteerAxisTest : public ::testing::Test {
 protected:
  SteerAxisTest() { input.attach(world); }
  void step() { world.step(1.0f / 60.0f); }
  void key(const std::string& name, bool down) {
    WindowEvent e;
    e.type = down ? WindowEventType::KeyDown : WindowEventType::KeyUp;
    e.key = name;
    input.handle(e);
  }
  // The axis name travels in the button field and the deflection in value.
  void stick(float x, const std::string& axis = "leftx") {
    WindowEvent e;
    e.type = WindowEventType::GamepadAxis;
    e.button = axis;
    e.value = x;
    input.handle(e);
  }

  World world{".", 1};
  Input input;
};

// Keys held together and the axis they must add up to.
struct KeysCase {
  const char* name;
  std::vector<std::string> held;
  float axis;
};

// Adds the parameter to the shared fixture, so the plain TEST_F cases can use SteerAxisTest
// without one.
class SteerAxisKeys : public SteerAxisTest, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(SteerAxisKeys, HeldKeysGiveFullDeflection) {
  for (const std::string& k : GetParam().held) key(k, true);
  step();
  EXPECT_FLOAT_EQ(input.steerAxis(), GetParam().axis);
  for (const std::string& k : GetParam().held) key(k, false);
  step();
  EXPECT_FLOAT_EQ(input.steerAxis(), 0.0f) << "released";
}

// Left gives -1 and D gives +1, so together they make 0: an arrow and a letter cancel just as two
// arrows would.
INSTANTIATE_TEST_SUITE_P(Keys, SteerAxisKeys,
                         ::testing::Values(KeysCase{"Right", {"Right"}, 1.0f}, KeysCase{"D", {"D"}, 1.0f},
                                           KeysCase{"Left", {"Left"}, -1.0f}, KeysCase{"A", {"A"}, -1.0f},
                                           KeysCase{"LeftAndRightCancel", {"Left", "D"}, 0.0f},
                                           KeysCase{"OtherKeysDoNotSteer", {"W", "Up"}, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SteerAxisTest, TheStickIsCentredInsideItsDeadZoneAndRescaledPastIt) {
  struct Case {
    float raw, axis;
  };
  // The values fit a dead zone of 0.2 with the rest stretched to the full range: 0.6 gives (0.6 -
  // 0.2) / 0.8 = 0.5. The stretch makes the axis start from 0 at the edge instead of jumping, and
  // a raw 1.7 is clamped to 1.
  for (const Case c : {Case{0.15f, 0.0f}, Case{-0.2f, 0.0f}, Case{0.6f, 0.5f}, Case{-1.0f, -1.0f}, Case{1.7f, 1.0f}}) {
    stick(c.raw);
    step();
    EXPECT_NEAR(input.steerAxis(), c.axis, 1e-6f) << "stick at " << c.raw;
  }
}

TEST_F(SteerAxisTest, OnlyTheLeftStickSidewaysSteersAndAnUnplugCentresIt) {
  stick(0.9f, "lefty");
  stick(0.9f, "rightx");
  step();
  EXPECT_FLOAT_EQ(input.steerAxis(), 0.0f);
  stick(-0.9f);
  step();
  EXPECT_LT(input.steerAxis(), 0.0f);
  // No axis event follows the unplug, so the last deflection would stay in force if the removal
  // did not clear it.
  WindowEvent unplug;
  unplug.type = WindowEventType::GamepadRemoved;
  input.handle(unplug);
  step();
  EXPECT_FLOAT_EQ(input.steerAxis(), 0.0f);
}

TEST_F(SteerAxisTest, AStickAtRestDoesNotMuteTheKeys) {
  // 0.1 lies inside the dead zone, so the stick counts as centred and the key decides.
  stick(0.1f);
  key("Left", true);
  step();
  EXPECT_FLOAT_EQ(input.steerAxis(), -1.0f);
}

TEST_F(SteerAxisTest, InjectedKeysAndStickFeedTheSameAxis) {
  input.injectKeyHeld("Right", true);
  step();
  EXPECT_FLOAT_EQ(input.steerAxis(), 1.0f);
  // The key is let go before the stick moves, so the second reading comes from the stick alone.
  input.injectKeyHeld("Right", false);
  input.injectStick(-1.0f);
  step();
  EXPECT_FLOAT_EQ(input.steerAxis(), -1.0f);
}

}  // namespace
