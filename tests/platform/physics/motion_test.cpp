#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/physics/bodies.h"

namespace engine::test {
namespace {

TEST(PhysicsMotion, KinematicBodyBecomesDynamicAndTakesImpulseAndGravity) {
  PhysicsWorld world;
  BodyDesc brick = boxAt({0.0f, 5.0f, 0.0f}, glm::vec3(0.25f), Motion::Kinematic);
  brick.mass = 2.0f;
  const BodyId id = world.addBody(brick);
  world.step(0.5f);
  EXPECT_EQ(world.pose(id).position.y, 5.0f);

  world.setMotion(id, Motion::Dynamic);
  world.applyImpulse(id, {0.0f, 10.0f, 20.0f});
  EXPECT_NEAR(world.velocity(id).y, 5.0f, 1e-4);
  world.step(1.0f / 60.0f);
  EXPECT_GT(world.pose(id).position.y, 5.0f);
  EXPECT_GT(world.pose(id).position.z, 0.0f);
  EXPECT_LT(world.velocity(id).y, 5.0f) << "gravity pulls";

  world.setUseGravity(id, false);
  const float rising = world.velocity(id).y;
  world.step(1.0f / 60.0f);
  EXPECT_NEAR(world.velocity(id).y, rising, 1e-4);
}

// A body on the ground slowed a little each frame (as loot is braked) comes to rest and stays put;
// set moving fast again, it wakes and moves.
TEST(PhysicsMotion, ABodyBrakedEveryFrameComesToRestAndWakesWhenSetMoving) {
  PhysicsWorld world;
  world.addBody(boxAt({0.0f, -0.5f, 0.0f}, {20.0f, 0.5f, 20.0f}));
  const BodyId loot = world.addBody(boxAt({0.0f, 0.25f, 0.0f}, glm::vec3(0.25f), Motion::Dynamic));
  world.setVelocity(loot, {0.5f, 0.0f, 0.0f});
  for (int frame = 0; frame < 60 * 4; ++frame) {
    world.setVelocity(loot, world.velocity(loot) * 0.9f);
    world.step(1.0f / 60.0f);
  }
  const glm::vec3 rested = world.pose(loot).position;
  EXPECT_EQ(world.velocity(loot), glm::vec3(0.0f));
  world.step(1.0f);
  EXPECT_EQ(world.pose(loot).position, rested);
  EXPECT_TRUE(world.movedBodies().empty()) << "a resting body's pose needs no reading back";

  world.setVelocity(loot, {0.0f, 3.0f, 0.0f});
  world.step(0.2f);
  EXPECT_GT(world.pose(loot).position.y, rested.y + 0.1f);
  EXPECT_EQ(std::vector<BodyId>(world.movedBodies().begin(), world.movedBodies().end()), std::vector<BodyId>{loot});
}

// Once every body sleeps the world is quiet; a sleeping body is woken by what reaches it, a kinematic
// body posed into it or a dynamic body landing on it, and is pushed away from where it slept.
struct Waker {
  const char* name;
  BodyDesc desc;
  glm::vec3 posedTo;  // a kinematic waker is posed from its start towards here over a second
  float pushedAtLeast;  // how far the sleeper ends from where it slept
};

class SleepingBodyWoken : public ::testing::TestWithParam<Waker> {};

TEST_P(SleepingBodyWoken, ByWhatReachesIt) {
  PhysicsWorld world;
  world.addBody(boxAt({0.0f, -0.5f, 0.0f}, {20.0f, 0.5f, 20.0f}));
  const BodyId sleeper = world.addBody(boxAt({0.0f, 0.25f, 0.0f}, glm::vec3(0.25f), Motion::Dynamic));
  for (int frame = 0; frame < 60 * 4; ++frame) world.step(1.0f / 60.0f);
  ASSERT_TRUE(world.movedBodies().empty()) << "the box fell asleep";
  const glm::vec3 slept = world.pose(sleeper).position;

  const Waker& waker = GetParam();
  const BodyId id = world.addBody(waker.desc);
  bool moved = false;
  for (int frame = 0; frame < 60; ++frame) {
    if (waker.desc.motion == Motion::Kinematic) {
      const glm::vec3 start = waker.desc.position;
      const float share = float(frame + 1) / 60.0f;
      world.setPose(id, start + (waker.posedTo - start) * share, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    world.step(1.0f / 60.0f);
    for (const BodyId body : world.movedBodies()) moved = moved || body == sleeper;
  }
  EXPECT_TRUE(moved) << waker.name;
  EXPECT_GE(glm::length(world.pose(sleeper).position - slept), waker.pushedAtLeast) << waker.name;
}

INSTANTIATE_TEST_SUITE_P(PhysicsMotion, SleepingBodyWoken,
                         ::testing::Values(Waker{"kinematic push", boxAt({-2.0f, 0.25f, 0.0f}, glm::vec3(0.5f), Motion::Kinematic), {1.0f, 0.25f, 0.0f}, 0.5f},
                                           Waker{"falling box", boxAt({0.1f, 2.0f, 0.0f}, glm::vec3(0.25f), Motion::Dynamic), {}, 0.0f}),
                         [](const ::testing::TestParamInfo<Waker>& info) {
                           return std::string(info.param.name).replace(std::string(info.param.name).find(' '), 1, "_");
                         });

// Only bodies that move by themselves report moving: posing a static or kinematic body moves it,
// not the step, and a disabled body is out of the world.
TEST(PhysicsMotion, OnlyDynamicBodiesAwakeInTheStepReportMoving) {
  PhysicsWorld world;
  const BodyId ground = world.addBody(boxAt({0.0f, -0.5f, 0.0f}, {20.0f, 0.5f, 20.0f}));
  const BodyId carried = world.addBody(boxAt({0.0f, 3.0f, 0.0f}, glm::vec3(0.25f), Motion::Kinematic));
  const BodyId falling = world.addBody(boxAt({2.0f, 3.0f, 0.0f}, glm::vec3(0.25f), Motion::Dynamic));
  BodyDesc parked = boxAt({4.0f, 3.0f, 0.0f}, glm::vec3(0.25f), Motion::Dynamic);
  parked.enabled = false;
  world.addBody(parked);
  EXPECT_TRUE(world.movedBodies().empty()) << "no step has run";

  world.setPose(carried, {0.0f, 3.5f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  world.setPose(ground, {0.0f, -0.6f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  world.step(1.0f / 60.0f);
  EXPECT_EQ(std::vector<BodyId>(world.movedBodies().begin(), world.movedBodies().end()), std::vector<BodyId>{falling});
}

TEST(PhysicsMotion, PoseKeepsTheColliderCentreInTheBodysFrame) {
  PhysicsWorld world;
  BodyDesc desc = boxAt({1.0f, 0.0f, 0.0f}, glm::vec3(0.5f));
  desc.centre = {0.0f, 2.0f, 0.0f};
  desc.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
  const BodyId id = world.addBody(desc);

  const Pose pose = world.pose(id);
  EXPECT_NEAR(pose.position.x, 1.0f, 1e-5);
  EXPECT_NEAR(pose.position.y, 0.0f, 1e-5);
  std::vector<BodyId> found;
  world.overlapSphere({-1.0f, 0.0f, 0.0f}, 0.1f, kAllLayers, found);
  EXPECT_EQ(found, std::vector<BodyId>{id}) << "the centre turned with the body to (-1, 0, 0)";
}

TEST(PhysicsBadValues, AreRefusedAndTheWorldGoesOn) {
  PhysicsWorld world;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  BodyDesc sphere = sphereAt({}, nan, Motion::Dynamic);
  sphere.layer = 40;
  sphere.mass = -1.0f;
  const BodyId id = world.addBody(sphere);
  world.setPose(id, {nan, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f});
  world.setVelocity(id, {0.0f, nan, 0.0f});
  world.applyImpulse(id, {0.0f, 0.0f, std::numeric_limits<float>::infinity()});
  world.setVelocity(id, {1.0f, 0.0f, 0.0f});
  const int subSteps = world.step(1.0f / 60.0f);

  EXPECT_NEAR(world.pose(id).position.x, subSteps * PhysicsWorld::kFixedStep, 1e-5);
  EXPECT_TRUE(world.raycast({-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 5.0f, bit(0), false));
}

}  // namespace
}  // namespace engine::test
