/*
 * Checks how the world turns frame times of any length into whole sub-steps of a sixtieth of a
 * second. Time left over is carried to later frames, but a single frame runs at most four
 * sub-steps and drops the rest. The number returned by step is compared with the time covered, in
 * one case through the distance a moving body travels.
 */
#include <limits>

#include <gtest/gtest.h>

#include "tests/platform/physics/bodies.h"

namespace engine::test {
namespace {

struct FrameCase {
  const char* name;
  float dt;
  int subSteps;
};

class FrameTimes : public ::testing::TestWithParam<FrameCase> {};

// A body at 1 unit/s shows how much time the world really simulated.
TEST_P(FrameTimes, RunWholeSubStepsUpToTheCap) {
  const FrameCase& c = GetParam();
  PhysicsWorld world;
  const BodyId body = world.addBody(sphereAt({}, 0.5f, Motion::Dynamic));
  world.setVelocity(body, {1.0f, 0.0f, 0.0f});

  EXPECT_EQ(world.step(c.dt), c.subSteps);
  EXPECT_NEAR(world.pose(body).position.x, c.subSteps * PhysicsWorld::kFixedStep, 1e-5);
}

// A frame slightly short of a step still runs one, as 0.95 of a step does, while 1/144 s, about
// 0.42 of a step, runs none and waits.
INSTANTIATE_TEST_SUITE_P(
    PhysicsWorld, FrameTimes,
    ::testing::Values(FrameCase{"Zero", 0.0f, 0}, FrameCase{"Negative", -1.0f, 0},
                      FrameCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0},
                      FrameCase{"Infinite", std::numeric_limits<float>::infinity(), 4},
                      FrameCase{"TenSeconds", 10.0f, 4}, FrameCase{"Frame30", 1.0f / 30.0f, 2},
                      FrameCase{"Frame60", 1.0f / 60.0f, 1},
                      FrameCase{"AlmostAFrame60", 0.95f / 60.0f, 1},
                      FrameCase{"ShorterThanASubStep", 1.0f / 144.0f, 0}),
    [](const auto& info) { return info.param.name; });

TEST(PhysicsStepping, ShortFramesCarryTheirTimeOver) {
  PhysicsWorld world;
  int subSteps = 0;
  for (int frame = 0; frame < 144; ++frame) subSteps += world.step(1.0f / 144.0f);
  EXPECT_NEAR(subSteps, 60, 1);

  // Whatever remainder the short frames left must not make a later full frame run zero or two
  // steps.
  for (int frame = 0; frame < 600; ++frame) ASSERT_EQ(world.step(1.0f / 60.0f), 1);
}

// A displayed frame's measured time wobbles around the refresh interval: every such frame runs one
// step, and over many frames the world keeps time with the frames.
TEST(PhysicsStepping, FramesWobblingAroundAStepRunOneEach) {
  PhysicsWorld world;
  // Kept in double so that adding 600 small times does not itself drift.
  double elapsed = 0.0;
  int subSteps = 0;
  for (int frame = 0; frame < 600; ++frame) {
    // Each pair of frames adds up to two steps, and the short one comes first, with no time saved
    // up before it.
    const float dt = (frame % 2 == 0 ? 0.97f : 1.03f) / 60.0f;
    elapsed += dt;
    const int steps = world.step(dt);
    ASSERT_EQ(steps, 1) << "frame " << frame;
    subSteps += steps;
  }
  EXPECT_NEAR(subSteps * PhysicsWorld::kFixedStep, elapsed, PhysicsWorld::kFixedStep);
}

TEST(PhysicsStepping, HitchDropsItsBacklog) {
  PhysicsWorld world;
  world.step(10.0f);
  // Ten seconds hold 600 steps and four have run; had the other 596 been kept, this frame would
  // run four as well.
  EXPECT_EQ(world.step(1.0f / 60.0f), 1);
}

}  // namespace
}  // namespace engine::test
