// The impact shake: within its bound however shakes pile up, over by its time, and the eye back
// where the views put it, with a live camera and without.
#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/camera/camera_shake.h"
#include "tests/platform/camera/camera_fixture.h"

using namespace engine;
using cameratest::CameraWorld;

namespace {

class Shake : public CameraWorld, public ::testing::WithParamInterface<bool> {
 protected:
  Shake() {
    shake = eye->gameObject().AddComponent<CameraShake>();
    if (GetParam()) addCamera("View", kRest);
    else eye->transform().setPosition(kRest);
    steps(1);
  }

  static constexpr glm::vec3 kRest{1.0f, 6.0f, -8.0f};
  CameraShake* shake = nullptr;
};

TEST_P(Shake, StaysWithinItsBoundAndEndsBackAtRest) {
  ASSERT_EQ(world.service<CameraShake>(), shake);
  float farthest = 0.0f;
  bool moved = false;
  for (int i = 0; i < 6; ++i) {
    shake->Shake(5.0f, 3.0f);  // far beyond the bound, again and again
    steps(1);
    farthest = std::max(farthest, glm::distance(eyePosition(), kRest));
    moved = moved || eyePosition() != kRest;
  }
  EXPECT_TRUE(moved);
  EXPECT_LE(farthest, shake->maxOffset + 1e-4f);
  const int framesToEnd = int(shake->maxSeconds / kFrame) + 1;
  steps(framesToEnd);
  EXPECT_FALSE(shake->IsShaking());
  EXPECT_EQ(eyePosition(), kRest) << "no offset is left behind";
}

TEST_P(Shake, RequestsOfNothingDoNotShake) {
  shake->Shake(0.0f, 1.0f);
  shake->Shake(0.2f, -1.0f);
  shake->Shake(std::numeric_limits<float>::quiet_NaN(), 1.0f);
  steps(1);
  EXPECT_FALSE(shake->IsShaking());
  EXPECT_EQ(eyePosition(), kRest);
}

INSTANTIATE_TEST_SUITE_P(Eye, Shake, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FollowingAView" : "StandingAlone"; });

}  // namespace
