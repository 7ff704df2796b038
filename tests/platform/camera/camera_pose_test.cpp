#include "platform/camera/camera_pose.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

using namespace engine;

namespace {

glm::vec3 Forward(const CameraPose& pose) { return pose.rotation * glm::vec3(0, 0, 1); }

CameraPose Looking(glm::vec3 direction) {
  return {{0, 0, 0}, glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)), 60.0f};
}

void ExpectSameDirection(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(glm::dot(glm::normalize(actual), glm::normalize(expected)), 1.0f, 1e-4f);
}

// From the run view (behind the squad, looking down the road) to the victory view (in front of
// it, looking back): a shortest-arc rotation tilts up through the sky half way.
TEST(BlendPoses, AHalfTurnSwingsSidewaysAndNeverTiltsUpPastEitherEnd) {
  const CameraPose run = Looking({0, -8, 15});
  const CameraPose victory = Looking({0.2f, -1.3f, -6.5f});
  const float lowestTilt = std::min(-Forward(run).y, -Forward(victory).y);
  for (int step = 0; step <= 20; ++step) {
    const glm::vec3 f = Forward(blendPoses(run, victory, step / 20.0f));
    EXPECT_GE(-f.y, lowestTilt - 1e-4f) << "at " << step << "/20 the view looks up to " << f.y;
    EXPECT_NEAR(glm::length(f), 1.0f, 1e-4f);
  }
  ExpectSameDirection(Forward(blendPoses(run, victory, 0)), Forward(run));
  ExpectSameDirection(Forward(blendPoses(run, victory, 1)), Forward(victory));
}

// Two views of the same squad: the blended view keeps the point between their aims in its centre,
// so the squad and the road stay in sight all the way round.
TEST(BlendPoses, ViewsWithAimsLookAtThePointBetweenThem) {
  CameraPose run{{0, 11, -12}, {}, 70.0f, glm::vec3(0, 0, 8)};
  CameraPose victory{{0, 2.5f, 6.5f}, {}, 50.0f, glm::vec3(0, 1.2f, 0)};
  for (int step = 0; step <= 10; ++step) {
    const float w = step / 10.0f;
    const CameraPose mid = blendPoses(run, victory, w);
    ASSERT_TRUE(mid.aim);
    ExpectSameDirection(Forward(mid), *mid.aim - mid.position);
    EXPECT_LT(Forward(mid).y, 0.0f) << "at " << step << "/10 the view looks down at the road";
  }
}

TEST(BlendPoses, TheHeadingTurnsTheShorterWayRound) {
  // From 170 degrees to -170 degrees is 20 degrees through 180, not 340 through 0.
  const float a = glm::radians(170.0f), b = glm::radians(-170.0f);
  const CameraPose mid = blendPoses(Looking({std::sin(a), 0, std::cos(a)}), Looking({std::sin(b), 0, std::cos(b)}), 0.5f);
  ExpectSameDirection(Forward(mid), {0, 0, -1});
}

TEST(BlendPoses, PositionAndFieldOfViewMoveInStraightLines) {
  CameraPose from = Looking({0, 0, 1}), to = Looking({1, 0, 0});
  from.position = {0, 8, -9};
  to.position = {0, 2, 7};
  to.fieldOfView = 40.0f;
  const CameraPose mid = blendPoses(from, to, 0.25f);
  EXPECT_NEAR(mid.position.y, 6.5f, 1e-5f);
  EXPECT_NEAR(mid.position.z, -5.0f, 1e-5f);
  EXPECT_NEAR(mid.fieldOfView, 55.0f, 1e-5f);
}

}  // namespace
