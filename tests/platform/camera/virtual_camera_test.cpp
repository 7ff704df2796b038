/*
 * Checks where a virtual camera puts the eye when it follows and looks at targets: offsets,
 * partial tracking, damping and targets found by path. Each test sets the camera's fields, steps
 * the world and reads the eye, so the results pass through the brain as well as the camera. The
 * last test builds its own world, because the fixture creates the brain before the cameras and
 * that test needs the reverse order.
 */
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "tests/platform/camera/camera_fixture.h"

using namespace engine;
using cameratest::CameraWorld;

namespace {

constexpr float kEps = 1e-4f;

void expectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kEps);
  EXPECT_NEAR(actual.y, expected.y, kEps);
  EXPECT_NEAR(actual.z, expected.z, kEps);
}

struct FollowCase {
  const char* name;
  bool inTargetSpace;
  glm::vec3 expected;  // eye position for a target at (2, 0, 5) turned 90 degrees to the right
};

class Following : public CameraWorld, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(Following, StandsAtTheOffsetAndLooksAtTheTarget) {
  GameObject* target = world.CreateObject("Target");
  target->transform().setPosition({2, 0, 5});
  target->transform().setEulerAngles({0, 90, 0});
  VirtualCamera* cam = addCamera("Cam", {0, 0, 0});
  cam->follow = &target->transform();
  cam->lookAt = &target->transform();
  cam->followOffset = {0, 3, -4};
  cam->lookAtOffset = {0, 1, 0};
  cam->offsetInTargetSpace = GetParam().inTargetSpace;
  steps(1);
  expectNear(eyePosition(), GetParam().expected);
  // The aim is the target's position plus lookAtOffset. That offset points straight up, so the
  // target's turn leaves it alone and one aim serves both cases.
  const glm::vec3 towardAim = glm::normalize(glm::vec3(2, 1, 5) - GetParam().expected);
  expectNear(eye->transform().forward(), towardAim);
}

// In world axes the eye is at (2, 0, 5) + (0, 3, -4) = (2, 3, 1). Turned 90 degrees to the right,
// the target faces +X, so 4 behind it becomes x = 2 - 4 = -2 while z stays 5.
INSTANTIATE_TEST_SUITE_P(Table, Following,
                         ::testing::Values(FollowCase{"WorldAxes", false, {2, 3, 1}},
                                           FollowCase{"TargetAxes", true, {-2, 3, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraWorld, TrackShareSlidesTheViewByAShareOfTheTargetsSidewaysMove) {
  GameObject* target = world.CreateObject("Target");
  target->transform().setPosition({5, 0, 10});
  VirtualCamera* cam = addCamera("Cam", {0, 0, 0});
  cam->follow = &target->transform();
  cam->lookAt = &target->transform();
  cam->followOffset = {0, 8, -9};
  cam->lookAtOffset = {0, 0, 6};
  // Only x is scaled: 5 * 0.4 = 2, while y and z follow in full to 8 and 10 - 9 = 1.
  cam->trackShare = {0.4f, 1, 1};
  steps(1);
  expectNear(eyePosition(), {2, 8, 1});
  // The aim slides by the same share, so the view still looks straight down the road.
  expectNear(eye->transform().forward(), glm::normalize(glm::vec3(0, -8, 15)));
}

TEST_F(CameraWorld, DampingLagsPerAxisAndCatchesUp) {
  GameObject* target = world.CreateObject("Target");
  VirtualCamera* cam = addCamera("Cam", {0, 0, 0});
  cam->follow = &target->transform();
  cam->followOffset = {0, 5, -5};
  cam->damping = {0.5f, 0, 0};
  steps(1);
  expectNear(eyePosition(), {0, 5, -5});  // the first frame after activation jumps there
  target->transform().setPosition({4, 0, 10});
  steps(1);
  // Damping is a time constant in seconds: one frame covers 1 - e^(-0.1), about 0.095 of the way,
  // so x is near 0.38. The undamped y and z arrive at once.
  const float share = 1.0f - std::exp(-kFrame / 0.5f);
  expectNear(eyePosition(), {4 * share, 5, 5});
  // Ten seconds are 20 time constants, which leaves far less than kEps of the way.
  steps(200);
  expectNear(eyePosition(), {4, 5, 5});
}

TEST_F(CameraWorld, TargetsNamedByPathAreFoundOnceTheyExist) {
  VirtualCamera* cam = addCamera("Cam", {0, 0, 0});
  cam->followPath = "Player";
  cam->lookAtPath = "Player";
  cam->followOffset = {0, 8, -9};
  steps(1);
  // While the path finds nothing, the eye takes the camera's own position and the offset isn't
  // applied.
  expectNear(eyePosition(), {0, 0, 0});
  GameObject* player = world.CreateObject("Player");
  player->transform().setPosition({0, 0, 20});
  steps(1);
  expectNear(eyePosition(), {0, 8, 11});
  EXPECT_EQ(cam->follow.get(), &player->transform());
}

TEST(CameraBrainStartUp, FindsCamerasThatWereActiveBeforeIt) {
  World world(SQUADGUN_ASSET_DIR, 1);
  GameObject* camObject = world.CreateObject("Early");
  camObject->transform().setPosition({1, 2, 3});
  camObject->AddComponent<VirtualCamera>();
  GameObject* eyeObject = world.CreateObject("Eye");
  eyeObject->AddComponent<SceneCamera>();
  auto* brain = eyeObject->AddComponent<CameraBrain>();
  world.step(0.05f);
  EXPECT_EQ(brain->LiveCamera(), "Early");
  EXPECT_EQ(eyeObject->transform().position(), glm::vec3(1, 2, 3));
}

}  // namespace
