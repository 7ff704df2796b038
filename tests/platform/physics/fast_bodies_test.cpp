/*
 * Fires a small fast sphere at a thin box and checks that the contact is noticed even when one
 * sub-step carries the sphere right across. The parameterised test crosses which body is a trigger
 * with the start offset and the frame rate: solid pairs must stop the bullet, trigger pairs must
 * let it through and report one begin. A separate test does the same inside one very long frame.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "tests/platform/physics/bodies.h"

namespace engine::test {
namespace {

// A bullet at 120 units/s moves a whole unit per sub-step: five times the depth of the box plus its
// own diameter, so only a sweep keeps it from skipping the box.
constexpr float kBulletSpeed = 120.0f;
constexpr float kBulletRadius = 0.1f;
constexpr float kWallZ = 10.0f;
constexpr float kWallHalfDepth = 0.1f;

enum class Kind { TriggerBulletSolidBox, SolidBulletTriggerBox, SolidBulletSolidBox };

struct FastCase {
  Kind kind;
  float startZ;
  float frameTime;
};

std::string caseName(const ::testing::TestParamInfo<FastCase>& info) {
  // Indexed by the enum's value, so the order must follow Kind.
  static const char* const kinds[] = {"TriggerBulletSolidBox", "SolidBulletTriggerBox",
                                      "SolidBulletSolidBox"};
  const FastCase& c = info.param;
  // Test names must be unique and free of dots, so 0.55 becomes Start55 and a frame of 1/144 s
  // becomes Fps144.
  return std::string(kinds[int(c.kind)]) + "_Start" + std::to_string(int(c.startZ * 100)) + "_Fps" +
         std::to_string(int(std::lround(1.0f / c.frameTime)));
}

class FastBullet : public ::testing::TestWithParam<FastCase> {};

TEST_P(FastBullet, NeverPassesAThinBoxUnnoticed) {
  const FastCase& c = GetParam();
  PhysicsWorld world;
  BodyDesc wall = boxAt({0.0f, 0.0f, kWallZ}, {2.0f, 2.0f, kWallHalfDepth});
  wall.trigger = c.kind == Kind::SolidBulletTriggerBox;
  BodyDesc bullet = sphereAt({0.0f, 0.0f, c.startZ}, kBulletRadius, Motion::Dynamic);
  bullet.trigger = c.kind == Kind::TriggerBulletSolidBox;
  bullet.continuous = true;
  const BodyId wallId = world.addBody(wall);
  const BodyId bulletId = world.addBody(bullet);
  world.setVelocity(bulletId, {0.0f, 0.0f, kBulletSpeed});

  int begins = 0;
  // A quarter of a second is 30 units of free flight, well past the wall at 10.
  for (float time = 0.0f; time < 0.25f; time += c.frameTime) {
    world.step(c.frameTime);
    begins += beginsBetween(world, wallId, bulletId);
    if (c.kind == Kind::SolidBulletSolidBox) {
      ASSERT_LT(world.pose(bulletId).position.z, kWallZ) << "the bullet went through at " << time << " s";
    }
  }
  if (c.kind == Kind::SolidBulletSolidBox) {
    // A bullet that bounced back has a negative speed and passes too.
    EXPECT_LT(world.velocity(bulletId).z, 1.0f);
  } else {
    // Summed over the run, a missed begin gives 0 and a repeated one gives 2 or more.
    EXPECT_EQ(begins, 1);
    EXPECT_GT(world.pose(bulletId).position.z, kWallZ) << "a trigger pair passes through";
  }
}

// The offsets shift where sub-steps of 2 units end: from 0 the bullet lands on z = 10, inside the
// box, while from 0.3 it goes from 8.3 to 10.3 and touches it at neither end.
std::vector<FastCase> fastCases() {
  std::vector<FastCase> cases;
  for (Kind kind : {Kind::TriggerBulletSolidBox, Kind::SolidBulletTriggerBox, Kind::SolidBulletSolidBox})
    for (float startZ : {0.0f, 0.3f, 0.55f, 0.8f})
      for (float frameTime : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 144.0f})
        cases.push_back({kind, startZ, frameTime});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(PhysicsWorld, FastBullet, ::testing::ValuesIn(fastCases()), caseName);

// A hitch of ten seconds runs the capped sub-steps, each of the fixed length, so the sweep still holds.
TEST(PhysicsFastBullet, LongFrameDoesNotCarryATriggerBulletPastTheBoxUnnoticed) {
  PhysicsWorld world;
  const BodyId wall = world.addBody(boxAt({0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, kWallHalfDepth}));
  BodyDesc bullet = asTrigger(sphereAt({0.0f, 0.0f, 0.5f}, kBulletRadius, Motion::Dynamic));
  bullet.continuous = true;
  const BodyId bulletId = world.addBody(bullet);
  world.setVelocity(bulletId, {0.0f, 0.0f, kBulletSpeed});
  // Four sub-steps of 2 units take the bullet through 2.5, 4.5, 6.5 and 8.5, so it crosses the box
  // at 5 between two of them.
  world.step(10.0f);
  EXPECT_EQ(beginsBetween(world, wall, bulletId), 1);
}

}  // namespace
}  // namespace engine::test
