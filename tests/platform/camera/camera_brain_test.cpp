/*
 * Steps a world with one eye and a few virtual cameras in 0.05 s frames, then checks which camera
 * is live and where the eye stands. The tests mostly follow one order: add the cameras with the
 * later ones inactive, run one frame so the first becomes live, then activate another and count
 * frames. Expected positions rest on the frame length: a one-second blend takes 20 frames, so 5
 * are a quarter and 10 are half. The curve and time set on the incoming camera shape the blend
 * towards it.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "tests/platform/camera/camera_fixture.h"

using namespace engine;
using cameratest::CameraWorld;

namespace {

struct BlendCase {
  const char* curve;
  float atQuarter;  // share of the way covered after a quarter of the blend time
  float atHalf;
};

class BlendShapes : public CameraWorld, public ::testing::WithParamInterface<BlendCase> {};

// From A at x = 0 (fov 60) to B at x = 10 (fov 40) over one second.
TEST_P(BlendShapes, PositionAndFieldOfViewFollowTheCurve) {
  const BlendCase& c = GetParam();
  addCamera("A", {0, 0, 0});
  VirtualCamera* b = addCamera("B", {10, 0, 0}, false);
  b->fieldOfView = 40;
  b->blendTime = 1.0f;
  b->blendCurve = c.curve;
  // One frame with only A active makes it live by a cut, which gives B a view to blend from.
  steps(1);
  ASSERT_EQ(brain->LiveCamera(), "A");
  EXPECT_FLOAT_EQ(eyePosition().x, 0.0f) << "the first camera is cut to";

  b->gameObject().SetActive(true);
  // The frame that notices the activation already counts towards the blend, so five frames are
  // 0.25 s and not 0.2 s.
  steps(5);
  EXPECT_EQ(brain->LiveCamera(), "B");
  EXPECT_NEAR(eyePosition().x, 10 * c.atQuarter, 1e-3);
  steps(5);
  EXPECT_NEAR(eyePosition().x, 10 * c.atHalf, 1e-3);
  // A keeps the default of 60, so the view narrows by 20 on the same curve as the position: EaseIn
  // at half time gives 60 - 20 * 0.25 = 55.
  EXPECT_NEAR(eye->fieldOfView, 60 - 20 * c.atHalf, 1e-3);
  EXPECT_TRUE(brain->IsBlending());
  steps(10);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_NEAR(eyePosition().x, 10.0f, 1e-4);
  EXPECT_FLOAT_EQ(eye->fieldOfView, 40.0f);
}

// With t as the share of time, the values are t for Linear, 3t² - 2t³ for EaseInOut, t² for EaseIn
// and 1 - (1 - t)² for EaseOut. At t = 0.25, EaseInOut gives 0.1875 - 0.03125 = 0.15625.
INSTANTIATE_TEST_SUITE_P(Curves, BlendShapes,
                         ::testing::Values(BlendCase{"Linear", 0.25f, 0.5f}, BlendCase{"EaseInOut", 0.15625f, 0.5f},
                                           BlendCase{"EaseIn", 0.0625f, 0.25f}, BlendCase{"EaseOut", 0.4375f, 0.75f}),
                         [](const auto& info) { return std::string(info.param.curve); });

// Two separate ways to ask for a cut: the Cut curve wins over a blend time of one second, and a
// time of zero wins over an easing curve.
struct CutCase {
  const char* name;
  const char* curve;
  float blendTime;
};

class Cuts : public CameraWorld, public ::testing::WithParamInterface<CutCase> {};

TEST_P(Cuts, JumpStraightToTheNewCamera) {
  addCamera("A", {0, 0, 0});
  VirtualCamera* b = addCamera("B", {10, 2, 0}, false);
  b->blendCurve = GetParam().curve;
  b->blendTime = GetParam().blendTime;
  steps(1);
  b->gameObject().SetActive(true);
  steps(1);
  EXPECT_EQ(eyePosition(), glm::vec3(10, 2, 0));
  EXPECT_FALSE(brain->IsBlending());
}

INSTANTIATE_TEST_SUITE_P(Table, Cuts,
                         ::testing::Values(CutCase{"CutCurve", "Cut", 1.0f}, CutCase{"ZeroTime", "EaseInOut", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The frame count is the limit divided by 0.05 s, so 0.25 s takes 5 frames. A limit of zero or
// less turns the blend into a cut, which arrives in the first frame.
struct LimitCase {
  const char* name;
  float limit;        // seconds
  int framesToArrive;  // of 0.05 s
};

class BlendLimits : public CameraWorld, public ::testing::WithParamInterface<LimitCase> {};

// A one-second blend under a limit is over once the limit has passed.
TEST_P(BlendLimits, ShortenTheBlendsThatStartAfterwards) {
  addCamera("A", {0, 0, 0});
  VirtualCamera* b = addCamera("B", {10, 0, 0}, false);
  b->blendCurve = "Linear";
  b->blendTime = 1.0f;
  steps(1);
  brain->setBlendLimit(GetParam().limit);
  b->gameObject().SetActive(true);
  steps(GetParam().framesToArrive);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_NEAR(eyePosition().x, 10.0f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Table, BlendLimits,
                         ::testing::Values(LimitCase{"Cut", 0.0f, 1}, LimitCase{"Negative", -1.0f, 1},
                                           LimitCase{"QuarterSecond", 0.25f, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraWorld, WithoutALimitBlendsTakeTheirCamerasTime) {
  addCamera("A", {0, 0, 0});
  VirtualCamera* b = addCamera("B", {10, 0, 0}, false);
  b->blendCurve = "Linear";
  b->blendTime = 1.0f;
  steps(1);
  // Setting a limit first shows that nullopt lifts it. If the zero stayed in force, B would be cut
  // to and the eye would stand at 10 instead of 5.
  brain->setBlendLimit(0.0f);
  brain->setBlendLimit(std::nullopt);
  b->gameObject().SetActive(true);
  steps(10);
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_NEAR(eyePosition().x, 5.0f, 1e-3);
}

TEST_F(CameraWorld, TheMostRecentlyActivatedCameraIsLive) {
  VirtualCamera* a = addCamera("A", {0, 0, 0});
  VirtualCamera* b = addCamera("B", {5, 0, 0}, false);
  b->blendCurve = "Cut";
  // A needs the Cut curve as well, because the return to it further down is a change of camera
  // with A incoming.
  a->blendCurve = "Cut";
  steps(1);
  b->gameObject().SetActive(true);
  steps(1);
  EXPECT_EQ(brain->LiveCamera(), "B") << "both are active; B was activated last";
  b->gameObject().SetActive(false);
  steps(1);
  EXPECT_EQ(brain->LiveCamera(), "A");
  EXPECT_EQ(eyePosition(), glm::vec3(0, 0, 0));
  a->gameObject().SetActive(false);
  steps(1);
  EXPECT_EQ(brain->LiveCamera(), "");
  EXPECT_EQ(eyePosition(), glm::vec3(0, 0, 0)) << "with no live camera the view stays";
}

TEST_F(CameraWorld, AnInterruptedBlendStartsFromTheViewOnScreen) {
  addCamera("A", {0, 0, 0});
  VirtualCamera* b = addCamera("B", {10, 0, 0}, false);
  VirtualCamera* c = addCamera("C", {0, 10, 0}, false);
  b->blendCurve = c->blendCurve = "Linear";
  steps(1);
  b->gameObject().SetActive(true);
  steps(10);  // halfway to B
  const glm::vec3 onScreen = eyePosition();
  c->gameObject().SetActive(true);
  steps(1);
  // The eye was near (5, 0, 0), about 11.2 from C, and one linear frame covers a twentieth of
  // that, about 0.56. A blend restarted from A would put it near (0, 0.5, 0), some 5 units away.
  EXPECT_LT(glm::distance(eyePosition(), onScreen), 0.6f) << "no jump back to A";
  EXPECT_EQ(brain->LiveCamera(), "C");
}

// Behind a target, a blend to a second view behind it is cut short by a view in front looking
// back: the new blend starts from the aim on screen, so half-way through it the eye still looks
// straight at the target instead of turning by heading past it.
TEST_F(CameraWorld, AnInterruptedBlendKeepsAimingAtTheTarget) {
  engine::GameObject* target = world.CreateObject("Target");
  VirtualCamera* a = addCamera("A", {0, 10, -10});
  VirtualCamera* b = addCamera("B", {0, 12, -14}, false);
  // The way from the half-way point (0, 11, -12) to C passes almost above the target, at about x =
  // 0.55 when z = 0, where the aim has to swing round fastest.
  VirtualCamera* c = addCamera("C", {1, 10, 10}, false);
  for (VirtualCamera* v : {a, b, c}) {
    v->lookAt = &target->transform();
    v->blendCurve = "Linear";
  }
  steps(1);
  b->gameObject().SetActive(true);
  steps(10);  // half-way to B
  c->gameObject().SetActive(true);
  for (int frame = 1; frame <= 20; ++frame) {
    steps(1);
    const glm::vec3 toTarget = glm::normalize(target->transform().position() - eyePosition());
    // A dot product of 0.99 allows about 8 degrees between the view and the target, in each of the
    // 20 frames.
    EXPECT_GT(glm::dot(eye->transform().forward(), toTarget), 0.99f) << "frame " << frame << " of the blend to C";
  }
}

TEST_F(CameraWorld, AnUnknownCurveIsLoggedAndEases) {
  installLogging(false);
  addCamera("A", {0, 0, 0});
  VirtualCamera* b = addCamera("B", {10, 0, 0}, false);
  b->blendCurve = "Wobbly";
  steps(1);
  b->gameObject().SetActive(true);
  steps(5);
  // This is the quarter-time share of EaseInOut from the table above; Linear would give 2.5.
  EXPECT_NEAR(eyePosition().x, 10 * 0.15625f, 1e-3);
  bool warned = false;
  // One warning must hold both the tag and the curve's name, so an unrelated warning doesn't
  // satisfy the test.
  for (const EngineEvent& e : world.events().peek())
    warned |= e.kind == "warning" && e.detail.find("[CameraBrain]") != std::string::npos &&
              e.detail.find("Wobbly") != std::string::npos;
  EXPECT_TRUE(warned);
}

}  // namespace
