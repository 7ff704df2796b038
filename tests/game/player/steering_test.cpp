// Forward motion and steering: the squad follows the pointer's drag within its band.
#include "game/player/squad_input.h"
#include "game/player/steering.h"
#include "platform/input/input.h"
#include "platform/ui/ui_screen.h"
#include "tests/game/player/squad_fixture.h"

namespace player_test {
namespace {

class SteeringTest : public SquadTest {
 protected:
  // The squad is built and stepped once before GameRun is set, so its first frame passes without
  // the run going and each test starts from a squad already set up.
  void SetUp() override {
    SquadTest::SetUp();
    makeSquad({{2, 3}});
    step();
    squad->GameRun = true;
  }
  // Builds the frame of a pointer that is down at height 900, so only x differs between calls.
  // Pass pressed for the first frame of a drag; later frames leave it false.
  static game::PointerFrame held(float x, bool pressed = false) {
    game::PointerFrame f;
    f.pressed = pressed;
    f.held = true;
    f.position = {x, 900.0f};
    return f;
  }
  float x() const { return squad->transform().position().x; }
};

TEST_F(SteeringTest, TheSquadRunsForwardOnlyWhileTheRunIsGoing) {
  const float z = squad->transform().position().z;
  // 64 steps cover 12 units, 0.1875 a step. Once GameRun is off, ten more steps would add 1.875 if
  // the squad still ran, far outside the tolerance.
  step(64);
  EXPECT_NEAR(squad->transform().position().z - z, 12.0f, 1e-3f);
  squad->GameRun = false;
  step(10);
  EXPECT_NEAR(squad->transform().position().z - z, 12.0f, 1e-3f);
}

TEST_F(SteeringTest, DragMovesByReferenceCanvasUnitsAtTheReferenceFrameTimeTimesSwipeSpeed) {
  squad->Steer(held(500.0f, true));
  EXPECT_FLOAT_EQ(x(), 0.0f) << "the press frame has no drag yet";
  // The drag is 532 - 500 = 32 pixels. It is turned into reference canvas units, then scaled by
  // the fixed reference frame time and the swipe speed of 1.3, not by the length of the current
  // frame.
  squad->Steer(held(532.0f));
  const float screenWidth = engine::screenSizeOf(world).x;
  const float expected = 32.0f * (game::kSteerReferenceWidth / screenWidth) * game::kSteerReferenceFrameTime * 1.3f;
  EXPECT_NEAR(x(), expected, 1e-5f);
  // The start point moves up to the pointer after each frame, so the next frame measures only its
  // own movement.
  EXPECT_EQ(squad->pressPos, glm::vec2(532.0f, 900.0f));
}

// No frame with pressed set reaches Steer here, so the first held frame has to set the starting
// point itself. Measured from a cleared position of zero, the pointer at 270 would throw the squad
// to the right.
TEST_F(SteeringTest, AHoldWhosePressCameBeforeSteeringDoesNotJump) {
  squad->Steer(held(270.0f));  // the finger went down on the frame that started the run
  EXPECT_FLOAT_EQ(x(), 0.0f);
  squad->Steer(held(230.0f));
  EXPECT_LT(x(), 0.0f) << "a drag to the left moves left";
}

TEST_F(SteeringTest, SteeringClampsToTheBand) {
  // Each start lies 0.1 inside the limit of 5.5, and the drag of thousands of pixels would carry
  // the squad far past it. Both sides are tried because the clamp has two ends.
  for (float start : {5.4f, -5.4f}) {
    squad->transform().setPosition({start, 0.0f, 0.0f});
    squad->Steer(held(500.0f, true));
    squad->Steer(held(start > 0 ? 5000.0f : -5000.0f));
    EXPECT_FLOAT_EQ(x(), start > 0 ? 5.5f : -5.5f);
  }
}

TEST_F(SteeringTest, ReleaseClearsThePointerPositions) {
  squad->Steer(held(500.0f, true));
  // A frame with only released set: neither held nor pressed, as on the frame where the finger
  // lifts.
  game::PointerFrame up;
  up.released = true;
  squad->Steer(up);
  EXPECT_EQ(squad->pressPos, glm::vec2(0.0f));
  EXPECT_EQ(squad->actualPos, glm::vec2(0.0f));
}

TEST_F(SteeringTest, RushCentresTheSquadDoublesItsSpeedAndStopsSteering) {
  squad->transform().setPosition({4.0f, 0.0f, 0.0f});
  squad->Rush();
  EXPECT_FLOAT_EQ(squad->playerSpeed, 24.0f);
  EXPECT_FALSE(squad->shifting);
  // Centring takes time rather than happening within Rush, so the position is read only after 0.6
  // s.
  stepSeconds(0.6f);
  EXPECT_NEAR(x(), 0.0f, 1e-4f);
}

class InputSteeringTest : public SteeringTest {
 protected:
  // The input is attached before the base SetUp because that one creates the squad and steps the
  // world; the squad thus has an input from its first frame on.
  void SetUp() override {
    input.attach(world);
    SteeringTest::SetUp();
  }
  engine::Input input;
};

TEST_F(InputSteeringTest, ThePrimaryPointerFromTheInputSteersTheSquad) {
  // Events are injected before the step that reads them. Down sets the starting point, Move gives
  // a drag of 40 pixels to the right, and Up clears the positions.
  input.injectPointer(engine::PointerAction::Down, {500.0f, 900.0f});
  step();
  input.injectPointer(engine::PointerAction::Move, {540.0f, 880.0f});
  step();
  EXPECT_GT(x(), 0.0f);
  EXPECT_EQ(squad->pressPos, glm::vec2(540.0f, 880.0f));
  input.injectPointer(engine::PointerAction::Up, {540.0f, 880.0f});
  step();
  EXPECT_EQ(squad->pressPos, glm::vec2(0.0f));
}

// A key or the stick held for 30 frames goes as far as the steady drag whose speed in reference-
// canvas units a second makes the axis speed: the feel of a drag, at a speed tuned once.
TEST_F(InputSteeringTest, KeysAndTheStickSteerAsFarAsTheMatchingDrag) {
  constexpr int kFrames = 30;
  const float pixelsPerCanvasUnit = engine::screenSizeOf(world).x / game::kSteerReferenceWidth;
  // Inverts the drag formula. A drag covers units x swipe speed x reference frame time, so
  // dividing the axis speed by those two factors gives the drag speed that matches it.
  const float canvasUnitsPerSecond = game::kAxisSteerSpeed / (squad->swipeSpeed * game::kSteerReferenceFrameTime);
  const float pixelsPerFrame = canvasUnitsPerSecond * world.time().deltaTime() * pixelsPerCanvasUnit;
  input.injectPointer(engine::PointerAction::Down, {100.0f, 900.0f});
  step();
  for (int i = 1; i <= kFrames; ++i) {
    // The position is worked out from the frame number instead of being added up, which keeps
    // rounding errors from growing over the 30 frames.
    input.injectPointer(engine::PointerAction::Move, {100.0f + pixelsPerFrame * float(i), 900.0f});
    step();
  }
  input.injectPointer(engine::PointerAction::Up, {100.0f + pixelsPerFrame * kFrames, 900.0f});
  step();
  const float dragged = x();
  EXPECT_NEAR(dragged, game::kAxisSteerSpeed * kFrames * world.time().deltaTime(), 1e-3f);

  // Puts the squad back in the centre so that the key's distance is counted from zero, as the
  // drag's was.
  squad->transform().setPosition({0.0f, 0.0f, 0.0f});
  input.injectKeyHeld("Right", true);
  step(kFrames);
  input.injectKeyHeld("Right", false);
  // One step with the key up lets the release take effect before the stick takes over; otherwise
  // both could steer at once.
  step();
  EXPECT_NEAR(x(), dragged, 1e-3f) << "the key";

  squad->transform().setPosition({0.0f, 0.0f, 0.0f});
  // Full deflection to the left, so the expected distance is the drag's with its sign turned.
  input.injectStick(-1.0f);
  step(kFrames);
  input.injectStick(0.0f);
  step();
  EXPECT_NEAR(x(), -dragged, 1e-3f) << "the stick, to the left";
}

// The same drag, a fifth of the screen's width over half a second, moves the squad the same
// distance at every refresh rate and window size: as far as at 60 frames a second in a 1080-wide
// window.
struct DragCase {
  const char* name;
  int framesPerSecond;
  glm::vec2 screenSize;
};

class SteeringDragTest : public InputSteeringTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SteeringDragTest, TheSameDragMovesTheSameDistance) {
  const DragCase& c = GetParam();
  engine::UiScreen screen;
  screen.setSize(c.screenSize);
  // The screen supplies the window size that turns pixels into canvas units, so it must be in
  // place before the first pointer event.
  world.provide<engine::UiScreen>(&screen);
  const float dt = 1.0f / float(c.framesPerSecond);
  const float from = c.screenSize.x * 0.25f;
  const float drag = c.screenSize.x * 0.2f;
  // Half a second in whole frames. All the rates used are even, so nothing is cut off: 144 gives
  // 72 and 30 gives 15.
  const int frames = c.framesPerSecond / 2;
  input.injectPointer(engine::PointerAction::Down, {from, c.screenSize.y * 0.7f});
  world.step(dt);
  for (int i = 1; i <= frames; ++i) {
    input.injectPointer(engine::PointerAction::Move, {from + drag * float(i) / float(frames), c.screenSize.y * 0.7f});
    world.step(dt);
  }
  input.injectPointer(engine::PointerAction::Up, {from + drag, c.screenSize.y * 0.7f});
  world.step(dt);
  // The screen is a local of this test while the world outlives it, so the pointer is withdrawn
  // before the test returns.
  world.provide<engine::UiScreen>(nullptr);
  // 0.2 x 1080 = 216 canvas units, / 60 = 3.6, x 1.3 = 4.68 units. That is below the band's limit
  // of 5.5, so the clamp cannot hide a difference between the cases.
  const float atReference = 0.2f * 1080.0f / 60.0f * squad->swipeSpeed;
  EXPECT_NEAR(x(), atReference, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(RatesAndSizes, SteeringDragTest,
                         ::testing::Values(DragCase{"At60In1080x1920", 60, {1080.0f, 1920.0f}},
                                           DragCase{"At30In540x960", 30, {540.0f, 960.0f}},
                                           DragCase{"At60In540x960", 60, {540.0f, 960.0f}},
                                           DragCase{"At144In540x960", 144, {540.0f, 960.0f}},
                                           DragCase{"At120In1080x2400", 120, {1080.0f, 2400.0f}},
                                           DragCase{"At30In1280x720", 30, {1280.0f, 720.0f}},
                                           DragCase{"At90In1280x720", 90, {1280.0f, 720.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputSteeringTest, KeySteeringStaysInTheBandAndStopsWithTheRun) {
  input.injectKeyHeld("A", true);
  // 120 frames are enough to reach the left edge, where the clamp holds the squad while the key
  // stays down.
  step(120);
  EXPECT_FLOAT_EQ(x(), -5.5f);
  // The run stops before D goes down. If keys still steered, the ten steps would move the squad
  // right, off the edge.
  squad->GameRun = false;
  input.injectKeyHeld("A", false);
  input.injectKeyHeld("D", true);
  step(10);
  EXPECT_FLOAT_EQ(x(), -5.5f);
}

TEST_F(InputSteeringTest, DebugKeysAddAndRemoveOneStickman) {
  // The size is read instead of assumed, so the test does not depend on how large a squad the
  // fixture builds.
  const int size = squad->StickmanNumb();
  input.injectKey("W");
  step();
  EXPECT_EQ(squad->StickmanNumb(), size + 1);
  input.injectKey("C");
  step();
  EXPECT_EQ(squad->StickmanNumb(), size);
}

}  // namespace
}  // namespace player_test
