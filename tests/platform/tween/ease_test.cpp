/*
 * Checks the easing curves as plain functions from time to progress, and the reading of their
 * names. Two loops cast every index below kEaseCount to an Ease, so they also cover an ease added
 * later, as long as the enum runs from 0 without gaps. The lists of in-out eases and known values
 * are written by hand and need their own new entries.
 */
#include <gtest/gtest.h>

#include "platform/tween/ease.h"

namespace {

using engine::Ease;

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i < engine::kEaseCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(engine::easeName(ease)));
    // Both ends are compared exactly, with no tolerance, so a tween can land on its end value
    // without a rounding remainder.
    EXPECT_EQ(engine::evaluateEase(ease, 0.0f), 0.0f);
    EXPECT_EQ(engine::evaluateEase(ease, 1.0f), 1.0f);
  }
}

TEST(Ease, EveryInOutEaseIsHalfWayAtHalfTime) {
  for (Ease ease : {Ease::Linear, Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                    Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic,
                    Ease::InOutBounce}) {
    SCOPED_TRACE(std::string(engine::easeName(ease)));
    EXPECT_NEAR(engine::evaluateEase(ease, 0.5f), 0.5f, 1e-5f);
  }
}

TEST(Ease, KnownMidpoints) {
  struct Row {
    Ease ease;
    float t, expected;
  };
  // An "in" curve mirrors its "out" curve: in(t) = 1 - out(1 - t). So InBounce at 0.5 is 1 -
  // 0.765625 = 0.234375, and InElastic at 0.9 is 1 - 1.25 = -0.25. The first half of InOutQuad is
  // 2 * t * t, which gives 0.125 at 0.25.
  const Row rows[] = {
      {Ease::InSine, 0.5f, 0.2928932f},    {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InQuint, 0.5f, 0.03125f},     {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.5f, 0.1339746f},    {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutElastic, 0.1f, 1.25f},     {Ease::InElastic, 0.9f, -0.25f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(engine::easeName(r.ease)));
    EXPECT_NEAR(engine::evaluateEase(r.ease, r.t), r.expected, 1e-5f);
  }
}

TEST(Ease, BackOvershootsAndElasticRings) {
  // Results outside 0 to 1 are part of these curves. Clamping them would remove the effect, so
  // code that uses the progress must accept such values.
  EXPECT_LT(engine::evaluateEase(Ease::InBack, 0.2f), 0.0f);
  EXPECT_GT(engine::evaluateEase(Ease::OutBack, 0.8f), 1.0f);
  EXPECT_GT(engine::evaluateEase(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(Ease, ReadsStandardNamesInSeveralSpellings) {
  EXPECT_EQ(engine::parseEase("OutBack"), Ease::OutBack);
  EXPECT_EQ(engine::parseEase("out-back"), Ease::OutBack);
  EXPECT_EQ(engine::parseEase("in_out_quart"), Ease::InOutQuart);
  EXPECT_EQ(engine::parseEase("linear"), Ease::Linear);
  EXPECT_EQ(engine::parseEase("In Out Back"), Ease::InOutBack);
  // The whole name has to match; a known name followed by more letters is refused, not cut short.
  EXPECT_FALSE(engine::parseEase("OutBackwards").has_value());
  EXPECT_FALSE(engine::parseEase("").has_value());
  for (int i = 0; i < engine::kEaseCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    // Each name must lead back to its own ease, which also fails if two eases share a name once
    // spelling differences are ignored.
    EXPECT_EQ(engine::parseEase(engine::easeName(ease)), ease);
  }
}

}  // namespace
