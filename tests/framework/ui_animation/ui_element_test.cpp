// The UI element's effects: where shake, pulse and twist go and where they come to rest.
#include <gtest/gtest.h>

#include <vector>

#include "framework/ui_animation/ui_element.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "tests/framework/ui_animation/framework_ui_world.h"

using Quorvane::UIAnimationBehaviour;

namespace {

class UIElementEffects : public fwtest::FrameworkUiWorld {
 protected:
  engine::RectTransform* rect = addRect("badge", {100, 100});
  UIAnimationBehaviour* element = rect->gameObject().AddComponent<UIAnimationBehaviour>();

  // The value read at the end of each run of `runs` runs of `runSeconds`.
  template <class Read>
  std::vector<float> endsOfRuns(int runs, float runSeconds, Read read) {
    std::vector<float> ends;
    for (int i = 0; i < runs; ++i) {
      stepSeconds(runSeconds);
      ends.push_back(read());
    }
    return ends;
  }
  static void expectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    // A failed ASSERT leaves this helper, not the test, but it does keep the loop from reading
    // past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.5f) << "run " << i;
  }
};

TEST_F(UIElementEffects, ShakeAlternatesAroundTheOriginAndReturnsToIt) {
  // Three swings of 10 around 0, then a fourth run of 0.1 s back to the origin.
  element->Shake(0, 3, 10, 0.1f);
  expectNear(endsOfRuns(4, 0.1f, [&] { return rect->anchoredPosition().x; }), {-10, 10, -10, 0});
}

TEST_F(UIElementEffects, TwistSwingsBetweenTheAnglesAndComesBackUpright) {
  element->Twist(2, 15, 0.1f);
  auto z = [&] {
    // Euler angles come back in the range 0 to 360, so a tilt of -15 reads as 345 and is turned
    // back by subtracting 360.
    float a = rect->transform().localEulerAngles().z;
    return a > 180 ? a - 360 : a;
  };
  expectNear(endsOfRuns(4, 0.1f, z), {-15, 15, -15, 0});
}

TEST_F(UIElementEffects, PulseGrowsAndShrinksBackToTheOriginalScale) {
  // One pulse of 0.2 s is 0.1 s of growing and 0.1 s of shrinking, so two pulses give four ends.
  element->Pulse({1, 1}, 2, 1.5f, 0.2f);
  auto sx = [&] { return rect->transform().localScale().x; };
  auto ends = endsOfRuns(4, 0.1f, sx);
  // The tolerance of 0.5 could not tell 1.5 from 1; scaled by ten, the values lie 5 apart.
  for (float& e : ends) e *= 10;  // compare in tenths
  expectNear(ends, {15, 10, 15, 10});
  EXPECT_FLOAT_EQ(rect->transform().localScale().y, 1);
}

TEST_F(UIElementEffects, ANewEffectReplacesTheRunningOneOfItsKind) {
  element->Shake(0, 10, 10, 0.1f);
  stepSeconds(0.1f);
  element->Shake(100, 0, 10, 0.1f);
  // With no swings the new shake goes straight to 100 and stays. Had the old one survived, it
  // would pull the badge back towards 10 or -10.
  expectNear(endsOfRuns(3, 0.1f, [&] { return rect->anchoredPosition().x; }), {100, 100, 100});
}

TEST_F(UIElementEffects, CanvasGroupIsAddedOnFirstUseAndCached) {
  EXPECT_EQ(rect->gameObject().GetComponent<engine::CanvasGroup>(), nullptr);
  engine::CanvasGroup* group = element->CG();
  EXPECT_EQ(group, rect->gameObject().GetComponent<engine::CanvasGroup>());
  EXPECT_EQ(element->CG(), group);
  EXPECT_EQ(element->RectT(), rect);
}

}  // namespace
