/*
 * Checks when the physics world reports that two bodies began to touch: which kinds of body and
 * which layer masks count, at what distance, and what disabling, removing or resting does to a
 * pair. Most tests place the bodies apart, step once, move one with setPose and step again, then
 * count the begins of that last step.
 */
#include <gtest/gtest.h>

#include "tests/platform/physics/bodies.h"

namespace engine::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr glm::quat kUpright{1.0f, 0.0f, 0.0f, 0.0f};
constexpr glm::vec3 kInside{0.0f, 0.0f, 0.0f};
constexpr glm::vec3 kStillInside{0.3f, 0.0f, 0.0f};
// With a box of half extent 1 and a sphere of radius 0.5, this leaves 8.5 units between them.
constexpr glm::vec3 kOutside{0.0f, 0.0f, -10.0f};

// A box at the origin and a sphere that setPose moves in and out of it.
class BoxAndSphere {
 public:
  // The sphere starts outside whatever position its description holds, and one step is run that
  // way, so a later begin can only come from a move.
  BoxAndSphere(BodyDesc box, BodyDesc sphere) {
    box.useGravity = false;
    sphere.position = kOutside;
    this->box = world.addBody(box);
    this->sphere = world.addBody(sphere);
    world.step(kFrame);
  }

  // Gives the begins of this one step, not a running total: 1 on entry and 0 while the pair stays
  // together.
  int moveAndStep(glm::vec3 where) {
    world.setPose(sphere, where, kUpright);
    world.step(kFrame);
    return beginsBetween(world, box, sphere);
  }

  PhysicsWorld world;
  BodyId box;
  BodyId sphere;
};

// The motion and trigger flag of each body, and whether the pair is expected to report at all.
struct PairCase {
  const char* name;
  Motion boxMotion;
  bool boxTrigger;
  Motion sphereMotion;
  bool sphereTrigger;
  bool reports;
};

class ContactPairs : public ::testing::TestWithParam<PairCase> {};

// Pairs that report must do so on the first entry and again on the second, after a full step
// apart. Staying inside, moving within the box and leaving give 0 for every case.
TEST_P(ContactPairs, BeginOnceOnEntryNotWhileInsideAndAgainAfterLeaving) {
  const PairCase& c = GetParam();
  BodyDesc box = boxAt({}, glm::vec3(1.0f), c.boxMotion);
  box.trigger = c.boxTrigger;
  BodyDesc sphere = sphereAt({}, 0.5f, c.sphereMotion);
  sphere.trigger = c.sphereTrigger;
  BoxAndSphere pair(box, sphere);

  const int expected = c.reports ? 1 : 0;
  EXPECT_EQ(pair.moveAndStep(kInside), expected);
  EXPECT_EQ(pair.moveAndStep(kStillInside), 0);
  EXPECT_EQ(pair.moveAndStep(kStillInside), 0);
  EXPECT_EQ(pair.moveAndStep(kOutside), 0);
  EXPECT_EQ(pair.moveAndStep(kInside), expected);
}

// A pair reports when at least one body is a trigger and at least one is not static. The last two
// cases each break one of these conditions.
INSTANTIATE_TEST_SUITE_P(
    PhysicsWorld, ContactPairs,
    ::testing::Values(
        PairCase{"StaticTriggerMeetsKinematic", Motion::Static, true, Motion::Kinematic, false, true},
        PairCase{"StaticTriggerMeetsDynamic", Motion::Static, true, Motion::Dynamic, false, true},
        PairCase{"KinematicTriggerMeetsStatic", Motion::Static, false, Motion::Kinematic, true, true},
        PairCase{"DynamicTriggerMeetsStatic", Motion::Static, false, Motion::Dynamic, true, true},
        PairCase{"TriggerMeetsTrigger", Motion::Kinematic, true, Motion::Kinematic, true, true},
        PairCase{"TwoStaticBodiesNeverMeet", Motion::Static, true, Motion::Static, false, false},
        PairCase{"TwoSolidBodiesAreNoTriggerContact", Motion::Static, false, Motion::Kinematic, false,
                 false}),
    [](const auto& info) { return info.param.name; });

// Each body's own layer and the set of layers it accepts.
struct MaskCase {
  const char* name;
  int boxLayer;
  std::uint32_t boxMask;
  int sphereLayer;
  std::uint32_t sphereMask;
  bool reports;
};

class ContactMasks : public ::testing::TestWithParam<MaskCase> {};

TEST_P(ContactMasks, BodiesMeetWhenEachMaskHoldsTheOthersLayer) {
  const MaskCase& c = GetParam();
  // The box is a trigger and the sphere kinematic, a pairing that reports, so only the masks can
  // prevent the contact.
  BoxAndSphere pair(onLayer(asTrigger(boxAt({}, glm::vec3(1.0f))), c.boxLayer, c.boxMask),
                    onLayer(sphereAt({}, 0.5f, Motion::Kinematic), c.sphereLayer, c.sphereMask));
  EXPECT_EQ(pair.moveAndStep(kInside), c.reports ? 1 : 0);
}

// Both sides must agree: clearing one bit in either mask is enough to stop the pair. The layer 31
// case uses the top bit of the 32-bit mask.
INSTANTIATE_TEST_SUITE_P(
    PhysicsWorld, ContactMasks,
    ::testing::Values(MaskCase{"BothMasksOpen", 1, kAllLayers, 2, kAllLayers, true},
                      MaskCase{"MasksNameEachOther", 1, bit(2), 2, bit(1), true},
                      MaskCase{"HighestLayer", 31, bit(0), 0, bit(31), true},
                      MaskCase{"BoxMaskShutsSphereOut", 1, ~bit(2), 2, kAllLayers, false},
                      MaskCase{"SphereMaskShutsBoxOut", 1, kAllLayers, 2, ~bit(1), false}),
    [](const auto& info) { return info.param.name; });

// The returned object is built directly in the caller's variable, so the world inside is neither
// copied nor moved.
BoxAndSphere triggerAndKinematicSphere() {
  return BoxAndSphere(asTrigger(boxAt({}, glm::vec3(1.0f))), sphereAt({}, 0.5f, Motion::Kinematic));
}

// A body enabled again while it overlaps begins again: its pairs were forgotten when it was disabled.
// Every pairing of shapes side by side along x: a hundredth apart begins nothing, a hundredth of
// overlap begins the contact. `reach` is each shape's extent along x (a capsule stands along y).
TEST(PhysicsTriggerShapes, BeginAtAHundredthOfOverlapAndNotAHundredthApart) {
  const struct {
    const char* name;
    ColliderShape still;
    float stillReach;
    ColliderShape mover;
    float moverReach;
  } cases[] = {
      {"sphere and sphere", SphereShape{0.5f}, 0.5f, SphereShape{0.25f}, 0.25f},
      {"box and sphere", BoxShape{{1.0f, 2.0f, 3.0f}}, 1.0f, SphereShape{0.25f}, 0.25f},
      {"box and capsule", BoxShape{{1.0f, 2.0f, 3.0f}}, 1.0f, CapsuleShape{0.45f, 2.0f}, 0.45f},
      {"capsule and capsule", CapsuleShape{1.1f, 2.2f}, 1.1f, CapsuleShape{0.45f, 2.0f}, 0.45f},
      {"capsule and sphere", CapsuleShape{1.1f, 2.2f}, 1.1f, SphereShape{0.25f}, 0.25f},
      {"box and box", BoxShape{{1.0f, 2.0f, 3.0f}}, 1.0f, BoxShape{{0.45f, 0.5f, 0.5f}}, 0.45f},
  };
  for (const auto& c : cases)
    for (const float gap : {0.01f, -0.01f}) {
      // A new world for each gap, so no remembered pair carries over from the case before.
      PhysicsWorld world;
      BodyDesc still;
      still.shape = c.still;
      still.trigger = true;
      BodyDesc mover;
      mover.shape = c.mover;
      mover.motion = Motion::Kinematic;
      mover.position = kOutside;
      const BodyId a = world.addBody(still);
      const BodyId b = world.addBody(mover);
      world.step(kFrame);
      // For the two spheres the centres end up at 0.5 + 0.25 + 0.01 = 0.76 apart, which must not
      // begin, and at 0.74, which must.
      world.setPose(b, {c.stillReach + c.moverReach + gap, 0.0f, 0.0f}, kUpright);
      world.step(kFrame);
      EXPECT_EQ(beginsBetween(world, a, b), gap < 0.0f ? 1 : 0) << c.name << ", gap " << gap;
    }
}

TEST(PhysicsContactLifetime, DisabledBodyReportsNothingAndBeginsAfreshWhenEnabled) {
  BoxAndSphere pair = triggerAndKinematicSphere();
  pair.world.setEnabled(pair.sphere, false);
  EXPECT_EQ(pair.moveAndStep(kInside), 0);
  EXPECT_FALSE(pair.world.isEnabled(pair.sphere));

  pair.world.setEnabled(pair.sphere, true);
  EXPECT_EQ(pair.moveAndStep(kInside), 1);
  EXPECT_EQ(pair.moveAndStep(kInside), 0);

  // Off and on again with no step between still forgets the pair, so a sphere that never left
  // begins a second time.
  pair.world.setEnabled(pair.sphere, false);
  pair.world.setEnabled(pair.sphere, true);
  EXPECT_EQ(pair.moveAndStep(kInside), 1);
}

// Within a step a pair is tested only after one of its bodies moved; the library moves a dynamic
// body, too. This one starts just outside the trigger's bounds and closes in: for some sub-steps
// the pair is in the broadphase and apart, then it overlaps, with no pose set from outside.
TEST(PhysicsContactLifetime, ADynamicBodyDriftingIntoATriggerBeginsWhenItReachesIt) {
  PhysicsWorld world;
  const BodyId gate = world.addBody(asTrigger(boxAt({0, 0, 0}, glm::vec3(1.0f))));
  const BodyId ball = world.addBody(sphereAt({0, 0, 1.6f}, 0.5f, Motion::Dynamic));
  world.setVelocity(ball, {0, 0, -1.0f});
  int begins = 0;
  // The sphere's edge starts at 1.6 - 0.5 = 1.1, a tenth from the box face at 1. At one unit a
  // second it touches after about 6 frames, and by frame 30 it is still inside, so the sum over
  // all frames must be exactly one.
  for (int frame = 0; frame < 30; ++frame) {
    world.step(kFrame);
    begins += beginsBetween(world, gate, ball);
  }
  EXPECT_EQ(begins, 1);
}

TEST(PhysicsContactLifetime, RemovedBodyReportsNothingAndItsSlotComesBackUnderANewId) {
  BoxAndSphere pair = triggerAndKinematicSphere();
  ASSERT_EQ(pair.moveAndStep(kInside), 1);
  const BodyId removed = pair.sphere;
  pair.world.removeBody(removed);
  // Removing an id that is already gone must do no harm.
  pair.world.removeBody(removed);
  EXPECT_FALSE(pair.world.contains(removed));
  EXPECT_FALSE(pair.world.isEnabled(removed));

  BodyDesc again = sphereAt(kInside, 0.5f, Motion::Kinematic);
  again.userValue = 77;
  const BodyId reused = pair.world.addBody(again);
  // The index is reused, but the id as a whole differs, so an old id held elsewhere cannot reach
  // the new body.
  EXPECT_EQ(reused.index, removed.index);
  EXPECT_NE(reused, removed);
  EXPECT_EQ(pair.world.userValue(reused), 77u);

  pair.world.step(kFrame);
  // The new body was added already overlapping and begins on its first step, without a move.
  EXPECT_EQ(beginsBetween(pair.world, pair.box, reused), 1);
  EXPECT_EQ(beginsBetween(pair.world, pair.box, removed), 0);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// A kinematic body left standing goes to rest inside the world; it must still meet what comes.
TEST(PhysicsRestingBodies, AStandingKinematicTriggerStillMeetsAStaticBodyMovedIntoIt) {
  PhysicsWorld world;
  const BodyId brick = world.addBody(asTrigger(boxAt({0, 0, 0}, glm::vec3(0.5f), Motion::Kinematic)));
  const BodyId wall = world.addBody(boxAt({0, 0, -10}, glm::vec3(0.5f)));
  for (int i = 0; i < 10; ++i) world.step(1.0f / 60.0f);  // the brick has been still for a while
  EXPECT_EQ(world.motion(brick), Motion::Kinematic) << "resting does not change the motion it was given";
  // Here the static body is the one that moves, and the resting brick gets no call of its own.
  // Centres 0.2 apart with half extents of 0.5 overlap clearly.
  world.setPose(wall, {0, 0, 0.2f}, glm::quat(1, 0, 0, 0));
  world.step(1.0f / 60.0f);
  EXPECT_EQ(beginsBetween(world, brick, wall), 1);
}

TEST(PhysicsRestingBodies, ARestingKinematicBodyMovesAtOnceWhenPosed) {
  PhysicsWorld world;
  const BodyId squad = world.addBody(asTrigger(sphereAt({0, 0, -10}, 0.5f, Motion::Kinematic)));
  const BodyId gate = world.addBody(asTrigger(boxAt({0, 0, 0}, glm::vec3(1.0f))));
  for (int i = 0; i < 10; ++i) world.step(1.0f / 60.0f);
  world.setPose(squad, {0, 0, 0}, glm::quat(1, 0, 0, 0));
  // The new pose can be read before the next step, although the body was at rest.
  EXPECT_EQ(world.pose(squad).position, glm::vec3(0, 0, 0));
  world.step(1.0f / 60.0f);
  EXPECT_EQ(beginsBetween(world, squad, gate), 1);
}

// Two boxes meet as the library shapes a box: a core grown by a margin (0.04) on every side, so its
// edges and corners are rounded. Lined-up boxes and turned ones must agree on that shape.
struct BoxPairCase {
  const char* name;
  // Where the moving box ends up; the other stays at the origin. Both have half extents of 1.
  glm::vec3 at;
  float yawDegrees;
  // At 45 degrees the core corner reaches 0.96 * 1.414 = 1.358, or 1.398 with the margin. The
  // other box's face is at 1, so they meet below about 2.398: 2.3 touches and 2.5 does not.
  bool meet;
};

class BoxPairs : public ::testing::TestWithParam<BoxPairCase> {};

TEST_P(BoxPairs, MeetAsRoundedBoxes) {
  const BoxPairCase& c = GetParam();
  PhysicsWorld world;
  const BodyId road = world.addBody(boxAt({0, 0, 0}, glm::vec3(1.0f)));
  const BodyId squad = world.addBody(asTrigger(boxAt({0, 0, -10}, glm::vec3(1.0f), Motion::Kinematic)));
  // One step at a distance first, so the contact counted below begins with the move.
  world.step(kFrame);
  world.setPose(squad, c.at, glm::angleAxis(glm::radians(c.yawDegrees), glm::vec3(0, 1, 0)));
  world.step(kFrame);
  EXPECT_EQ(beginsBetween(world, road, squad), c.meet ? 1 : 0);
}

// At (1.99, 1.99) sharp corners would overlap by 0.01, but the cores have half extents of 0.96 and
// are 1.99 - 1.92 = 0.07 apart on both axes. That is 0.099 along the diagonal, more than the two
// margins of 0.04 together, so the boxes stay apart. At 1.95 the diagonal gap is 0.042, less than
// 0.08, and they meet.
INSTANTIATE_TEST_SUITE_P(
    PhysicsContacts, BoxPairs,
    ::testing::Values(BoxPairCase{"FacesApart", {2.01f, 0, 0}, 0, false},
                      BoxPairCase{"FacesOverlapping", {1.99f, 0, 0}, 0, true},
                      BoxPairCase{"TurnedQuarterFacesOverlapping", {1.99f, 0, 0}, 90, true},
                      BoxPairCase{"CornersApartByTheirRounding", {1.99f, 0, 1.99f}, 0, false},
                      BoxPairCase{"CornersOverlapping", {1.95f, 0, 1.95f}, 0, true},
                      BoxPairCase{"TurnedCornerReaching", {2.3f, 0, 0}, 45, true},
                      BoxPairCase{"TurnedCornerShort", {2.5f, 0, 0}, 45, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine::test
