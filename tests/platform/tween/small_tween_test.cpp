// The second, small tweening facility used by a few screen animations.
#include <gtest/gtest.h>

#include "platform/tween/small_tween.h"
#include "tests/platform/tween/tween_test_support.h"

namespace {

using engine::SmallEase;
using engine::SmallTween;
using namespace tween_test;

// Pins the default curve: a quarter of the way from 0 to 10 is 2.5 when linear, whereas an OutQuad
// curve would already read 4.375.
TEST(SmallTween, DefaultsToLinear) {
  Fixture f;
  SmallTween lt(f.tweens);
  float seen = -1.0f;
  lt.value(0.0f, 10.0f, 1.0f, [&](float v) { seen = v; });
  f.step(0.25f);
  EXPECT_NEAR(seen, 2.5f, 1e-5f);
}

TEST(SmallTween, PingPongCountsRoundTrips) {
  // Minor popup: -10 to +10 degrees over 1 s, back and forth 6 times: 12 legs, ending at -10.
  Fixture f;
  SmallTween lt(f.tweens);
  Box face;
  bool done = false;
  lt.to({&face}, kEuler, glm::vec3(0, 0, 10), 1.0f).setFrom(glm::vec3(0, 0, -10)).setLoopPingPong(6).setOnComplete([&] {
    done = true;
  });
  EXPECT_EQ(face.euler.z, -10.0f);  // the start is written at once
  f.run(11.5f);
  EXPECT_FALSE(done);
  // Even-numbered legs run from +10 to -10, so the last one crosses 0 at its middle and finishes
  // on the start value.
  EXPECT_NEAR(face.euler.z, 0.0f, 1e-3f);  // half way through the 12th leg, on the way back
  f.run(0.5f);
  EXPECT_TRUE(done);
  EXPECT_EQ(face.euler.z, -10.0f);
}

TEST(SmallTween, EaseDelayAndClampLoops) {
  Fixture f;
  SmallTween lt(f.tweens);
  float seen = -1.0f;
  lt.value(0.0f, 1.0f, 1.0f, [&](float v) { seen = v; }).setEase(SmallEase::easeInQuad).setDelay(0.5f).setLoopClamp(2);
  // Still inside the 0.5 s delay, so the callback has not run and the -1 marker survives.
  f.step(0.4f);
  EXPECT_EQ(seen, -1.0f);
  // 2.0 s in total, less the 0.5 s delay, is 1.5 s: halfway through the second loop, where the
  // quadratic ease gives 0.5 * 0.5 = 0.25.
  f.step(1.6f);
  EXPECT_NEAR(seen, 0.25f, 1e-5f);
}

TEST(SmallTween, CancelByUniqueId) {
  Fixture f;
  SmallTween lt(f.tweens);
  int updates = 0;
  const std::uint64_t id = lt.value(0.0f, 1.0f, 1.0f, [&](float) { ++updates; }).id();
  // A running tween must not get id 0, because callers can use 0 for "no tween" and cancel it
  // without effect, as the end of this test does.
  EXPECT_NE(id, 0u);
  EXPECT_TRUE(lt.isTweening(id));
  f.step(0.1f);
  lt.cancel(id);
  EXPECT_FALSE(lt.isTweening(id));
  f.step(0.1f);
  EXPECT_EQ(updates, 1);
  lt.cancel(id);  // gone: nothing happens
  lt.cancel(0);
}

TEST(SmallTween, IgnoreTimeScaleRunsOnUnscaledTime) {
  Fixture f;
  SmallTween lt(f.tweens);
  float seen = 0.0f;
  lt.value(0.0f, 1.0f, 1.0f, [&](float v) { seen = v; }).setIgnoreTimeScale();
  // The scaled time is 0 and the unscaled time 0.5 s, so only a tween on unscaled time can move.
  f.tweens.update(0.0f, 0.5f);
  EXPECT_NEAR(seen, 0.5f, 1e-5f);
}

TEST(SmallTween, ReadsItsOwnEaseNames) {
  EXPECT_EQ(engine::parseSmallEase("easeOutBack"), SmallEase::easeOutBack);
  EXPECT_EQ(engine::parseSmallEase("easeInOutQuart"), SmallEase::easeInOutQuart);
  EXPECT_EQ(engine::parseSmallEase("linear"), SmallEase::linear);
  // Names must match in full: the "ease" prefix is required, except for "linear", which is
  // accepted only without it.
  EXPECT_FALSE(engine::parseSmallEase("OutBack").has_value());
  EXPECT_FALSE(engine::parseSmallEase("easeLinear").has_value());
  EXPECT_EQ(engine::toEase(SmallEase::easeInOutBounce), engine::Ease::InOutBounce);
  EXPECT_EQ(engine::toEase(SmallEase::easeOutBack), engine::Ease::OutBack);
}

}  // namespace
