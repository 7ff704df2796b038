// The frame latch of the pointer and the keys, through both feeds.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/window_event.h"

using namespace engine;

namespace {

class InputFrames : public ::testing::Test {
 protected:
  // Attaching ties the input to the world, so that each world step also runs the input stage that
  // latches queued events.
  InputFrames() { input.attach(world); }
  void step() { world.step(1.0f / 60.0f); }

  World world{".", 1};
  Input input;
};

TEST_F(InputFrames, AnInjectedPressIsDownForExactlyOneFrame) {
  input.injectPointer(PointerAction::Down, {10, 20});
  EXPECT_FALSE(input.pointerDown()) << "nothing before the frame's input stage";
  step();
  EXPECT_TRUE(input.pointerDown());
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(10, 20));
  step();
  EXPECT_FALSE(input.pointerDown());
  EXPECT_TRUE(input.pointerHeld());
  // Move and release both land in one frame. The position jumps from (10, 20) to (16, 32), so the
  // delta is (6, 12) and the stop at (15, 30) does not show.
  input.injectPointer(PointerAction::Move, {15, 30});
  input.injectPointer(PointerAction::Up, {16, 32});
  step();
  EXPECT_TRUE(input.pointerUp());
  EXPECT_FALSE(input.pointerHeld());
  EXPECT_EQ(input.previousPointerPosition(), glm::vec2(10, 20));
  EXPECT_EQ(input.pointerDelta(), glm::vec2(6, 12));
  step();
  EXPECT_FALSE(input.pointerUp());
  // Without new events the previous position catches up, and the delta falls back to zero.
  EXPECT_EQ(input.pointerDelta(), glm::vec2(0, 0));
}

// Four events arrive before one step, yet a frame takes in at most one press or release of the
// pointer. The rest stay queued in order, so two taps spread over four frames, each with its own
// position.
TEST_F(InputFrames, ATapBetweenTwoFramesIsSeenAsDownThenUp) {
  input.injectPointer(PointerAction::Down, {5, 5});
  input.injectPointer(PointerAction::Up, {7, 5});
  input.injectPointer(PointerAction::Down, {50, 50});
  input.injectPointer(PointerAction::Up, {50, 50});
  // The order is down, held, up, position.
  const std::vector<std::tuple<bool, bool, bool, glm::vec2>> expected{
      {true, true, false, {5, 5}}, {false, false, true, {7, 5}}, {true, true, false, {50, 50}}, {false, false, true, {50, 50}}};
  for (const auto& [down, held, up, at] : expected) {
    step();
    EXPECT_EQ(input.pointerDown(), down);
    EXPECT_EQ(input.pointerHeld(), held);
    EXPECT_EQ(input.pointerUp(), up);
    EXPECT_EQ(input.pointerPosition(), at);
  }
}

// injectKey stands for a press and its release: the key is held in the frame of the press and gone
// in the next, with no release sent by the test.
TEST_F(InputFrames, AnInjectedKeyIsDownOnceAndHeldForThatFrame) {
  input.injectKey("Escape");
  step();
  EXPECT_TRUE(input.GetKeyDown("Escape"));
  EXPECT_TRUE(input.GetKey("Escape"));
  EXPECT_FALSE(input.GetKeyDown("U"));
  step();
  EXPECT_FALSE(input.GetKeyDown("Escape"));
  EXPECT_FALSE(input.GetKey("Escape"));
}

TEST_F(InputFrames, WindowKeysHoldUntilReleasedAndRepeatsAreNoNewPress) {
  input.handle(WindowEvent{.type = WindowEventType::KeyDown, .key = "Left"});
  step();
  EXPECT_TRUE(input.GetKeyDown("Left"));
  // The repeat flag marks the system's key repeat, which keeps the key held without a new down
  // edge.
  input.handle(WindowEvent{.type = WindowEventType::KeyDown, .key = "Left", .repeat = true});
  step();
  EXPECT_FALSE(input.GetKeyDown("Left"));
  EXPECT_TRUE(input.GetKey("Left"));
  input.handle(WindowEvent{.type = WindowEventType::KeyUp, .key = "Left"});
  step();
  EXPECT_FALSE(input.GetKey("Left"));
}

// Frame one takes the first press of W and, though it was queued last, the press of C. Frame two
// takes the release of W, frame three its second press. The waiting is per key, so C is not
// delayed by the events of W.
TEST_F(InputFrames, APressAndReleaseOfOneKeyWaitsWithoutHoldingUpOthers) {
  input.handle(WindowEvent{.type = WindowEventType::KeyDown, .key = "W"});
  input.handle(WindowEvent{.type = WindowEventType::KeyUp, .key = "W"});
  input.handle(WindowEvent{.type = WindowEventType::KeyDown, .key = "W"});
  input.handle(WindowEvent{.type = WindowEventType::KeyDown, .key = "C"});
  step();
  EXPECT_TRUE(input.GetKeyDown("W"));
  EXPECT_TRUE(input.GetKeyDown("C"));
  step();
  EXPECT_FALSE(input.GetKey("W")) << "released";
  EXPECT_TRUE(input.GetKey("C"));
  step();
  EXPECT_TRUE(input.GetKeyDown("W")) << "the second press is not lost";
}

TEST_F(InputFrames, TheGamepadBackButtonAndWindowPointerFeedTheSameState) {
  // No key is given, so the button name decides, and "back" counts as Escape.
  input.handle(WindowEvent{.type = WindowEventType::GamepadButtonDown, .button = "back"});
  input.handle(WindowEvent{.type = WindowEventType::PointerDown, .position = {3, 4}});
  step();
  EXPECT_TRUE(input.GetKeyDown("Escape"));
  EXPECT_TRUE(input.pointerDown());
  // With both key and button filled in, the key is used.
  input.handle(WindowEvent{.type = WindowEventType::GamepadButtonDown, .key = "Return", .button = "a"});
  step();
  EXPECT_TRUE(input.GetKeyDown("Return")) << "the window's own meaning of a button wins";
}

}  // namespace
