/*
 * Checks what raycasts and sphere overlaps return for given layer masks, trigger flags and ranges.
 * The ray tests share a fixture with three boxes in a row, so the distance of a hit tells which
 * box was met. Poses and enabled flags are also changed with no step in between, since queries
 * must see such changes at once.
 */
#include <optional>

#include <gtest/gtest.h>

#include "tests/platform/physics/bodies.h"

namespace engine::test {
namespace {

constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

// Along the ray: a trigger on layer 1 at z = 5, boxes on layer 2 at z = 10 and on layer 3 at z = 20.
class PhysicsRayRoad : public ::testing::Test {
 protected:
  // With half extents of 0.5 the faces towards the origin lie at z = 4.5, 9.5 and 19.5, the
  // distances the ray cases expect.
  PhysicsRayRoad()
      : trigger(world.addBody(onLayer(asTrigger(boxAt({0, 0, 5}, glm::vec3(0.5f))), 1))),
        near(world.addBody(onLayer(boxAt({0, 0, 10}, glm::vec3(0.5f)), 2))),
        far(world.addBody(onLayer(boxAt({0, 0, 20}, glm::vec3(0.5f)), 3))) {}

  // The world must stay declared before the ids: members are initialised in declaration order, and
  // the ids come from adding bodies to it.
  PhysicsWorld world;
  BodyId trigger, near, far;
};

struct RayCase {
  const char* name;
  std::uint32_t mask;
  bool hitTriggers;
  float maxDistance;
  std::optional<float> distance;  // none: nothing hit
  bool ignoreNear = false;         // the box at z = 10 is named as the ray's ignored body
};

class RayCasts : public PhysicsRayRoad, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayCasts, HitTheNearestBodyTheMaskAndRangeAllow) {
  const RayCase& c = GetParam();
  // The direction is three units long on purpose: distances must still come out in world units,
  // 9.5 for the near box, whatever the vector's length.
  const std::optional<RayHit> hit =
      world.raycast({0, 0, 0}, kForward * 3.0f, c.maxDistance, c.mask, c.hitTriggers, c.ignoreNear ? near : BodyId{});
  ASSERT_EQ(hit.has_value(), c.distance.has_value());
  if (!hit) return;
  EXPECT_NEAR(hit->distance, *c.distance, 1e-3);
  EXPECT_NEAR(hit->point.z, *c.distance, 1e-3);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3);
  // The expected body follows from the distance: 4.5 is the trigger, 9.5 the near box and 19.5 the
  // far one.
  const BodyId expected = *c.distance < 5 ? trigger : *c.distance < 10 ? near : far;
  EXPECT_EQ(hit->body, expected);
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsWorld, RayCasts,
    ::testing::Values(RayCase{"SkipsTriggers", kAllLayers, false, 100.0f, 9.5f},
                      RayCase{"HitsTriggersWhenAsked", kAllLayers, true, 100.0f, 4.5f},
                      RayCase{"MaskPassesOverNearerLayers", bit(3), true, 100.0f, 19.5f},
                      RayCase{"TriggerLayerAloneWithoutTriggers", bit(1), false, 100.0f, std::nullopt},
                      RayCase{"StopsAtMaxDistance", kAllLayers, false, 9.0f, std::nullopt},
                      RayCase{"EmptyMask", 0u, true, 100.0f, std::nullopt},
                      RayCase{"ZeroLength", kAllLayers, true, 0.0f, std::nullopt},
                      RayCase{"PassesOverTheIgnoredBody", kAllLayers, false, 100.0f, 19.5f, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsRayRoad, PoseAndEnabledFlagTakeEffectBeforeTheNextStep) {
  // At z = 2 the far box stands in front of the other two, so the ray meets it first only if the
  // new pose already counts.
  world.setPose(far, {0, 0, 2}, {1, 0, 0, 0});
  std::optional<RayHit> hit = world.raycast({0, 0, 0}, kForward, 100.0f, kAllLayers, false);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, far);

  world.setEnabled(far, false);
  hit = world.raycast({0, 0, 0}, kForward, 100.0f, kAllLayers, false);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, near);
}

TEST(PhysicsSphereOverlap, ListsEnabledBodiesOnMaskedLayersThatReachIntoTheSphere) {
  PhysicsWorld world;
  // The centre lies outside the sphere of radius 2, but the box's face at x = 1.9 reaches in.
  const BodyId touching = world.addBody(onLayer(boxAt({2.4f, 0, 0}, glm::vec3(0.5f)), 1));
  const BodyId trigger = world.addBody(onLayer(asTrigger(sphereAt({0, 0, -1}, 0.5f)), 1));
  const BodyId moving = world.addBody(onLayer(sphereAt({0, 1, 0}, 0.5f, Motion::Dynamic), 2));
  world.addBody(onLayer(boxAt({0, 0, 3}, glm::vec3(0.5f)), 1));  // out of reach
  world.addBody(onLayer(boxAt({0, -1, 0}, glm::vec3(0.5f)), 4));  // masked out
  BodyDesc disabled = onLayer(boxAt({1, 0, 0}, glm::vec3(0.5f)), 1);
  disabled.enabled = false;
  world.addBody(disabled);

  // The made-up id must be gone afterwards: a query replaces the list's contents and does not
  // append to them.
  std::vector<BodyId> found{BodyId{99, 1}};
  world.overlapSphere({0, 0, 0}, 2.0f, bit(1) | bit(2), found);
  // The comparison depends on order, and expects the bodies in the order they were added.
  EXPECT_EQ(found, (std::vector<BodyId>{touching, trigger, moving}));

  world.overlapSphere({0, 0, 0}, 2.0f, bit(2), found);
  EXPECT_EQ(found, std::vector<BodyId>{moving});
}

}  // namespace
}  // namespace engine::test
