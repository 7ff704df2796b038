// UIAnimation: the factory and its reuse rule, runs, loops, easing, target checks and removal.
#include <gtest/gtest.h>

#include <string>

#include "framework/ui_animation/ui_animation.h"
#include "framework/ui_animation/ui_motion.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/text.h"
#include "tests/framework/ui_animation/framework_ui_world.h"
#include "tests/platform/render/log_capture.h"

using Quorvane::AnimationCurve;
using Quorvane::CurveKey;
using Quorvane::UIAnimation;

namespace {

// Each test gets a new world with one 200 by 100 panel under the canvas. The tests set up an
// animation, start it with Play and then step the world by hand, so timing depends on whole 1/60 s
// frames and not on the clock. Results are mostly read from the panel itself, because a factory
// animation is gone once it has finished.
class UIAnimations : public fwtest::FrameworkUiWorld {
 protected:
  // The base class constructor runs before this initialiser, so the canvas that addRect uses as
  // default parent already exists.
  engine::RectTransform* panel = addRect("panel", {200, 100});

  float x() const { return panel->anchoredPosition().x; }
  int animationsOn(engine::GameObject& o) {
    std::vector<UIAnimation*> all;
    o.GetComponents(all);
    return int(all.size());
  }
};

// A curve through (0, 0), (0.5, 2) and (1, 1): it overshoots the end value on the way.
AnimationCurve overshootingCurve() {
  AnimationCurve c;
  // With the value 2 at time 0.5, an unclamped run from 0 to 100 stands at 200 half-way; the last
  // key still brings it to 100.
  c.keys = {CurveKey{0, 0, 0, 0}, CurveKey{0.5f, 2, 0, 0}, CurveKey{1, 1, 0, 0}};
  return c;
}

TEST_F(UIAnimations, ZeroDurationAppliesTheEndInPlayAndFinishesOnTheNextFrame) {
  int finished = 0;
  UIAnimation& a = UIAnimation::PositionX(*panel, 0, 50, 0);
  a.startOnFirstFrame = true;
  a.setOnAnimationFinished([&](engine::GameObject& o) {
    EXPECT_EQ(&o, &panel->gameObject());
    ++finished;
  });
  a.Play();
  // No frame has run yet: with a duration of 0, Play itself writes the end value, while the finish
  // callback waits for the next step.
  EXPECT_FLOAT_EQ(x(), 50);
  EXPECT_EQ(finished, 0);
  step();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(animationsOn(panel->gameObject()), 0) << "a factory animation removes itself";
}

TEST_F(UIAnimations, FactoryReusesTheLiveAnimationOfAKindAndKeepsItsOtherFields) {
  int firstFinished = 0;
  UIAnimation& first = UIAnimation::Alpha(panel->gameObject(), 0, 1, 0.5f);
  first.style = UIAnimation::Style::EaseOut;
  first.id = "fade";
  first.setOnAnimationFinished([&](engine::GameObject&) { ++firstFinished; });
  first.Play();
  stepSeconds(0.25f);

  // The overload without a start value sets useCurrentFrom on the reused animation. Style, id and
  // callbacks are left as the first call's owner set them, so a caller that needs other values
  // must set them again.
  UIAnimation& second = UIAnimation::Alpha(panel->gameObject(), 0.5f, 0.5f);
  EXPECT_EQ(&second, &first) << "one live animation per kind";
  EXPECT_TRUE(second.useCurrentFrom);
  EXPECT_EQ(second.style, UIAnimation::Style::EaseOut);
  EXPECT_EQ(second.id, "fade");
  second.Play();
  // The first run was 0.25 s in; Play takes the elapsed time back to 0 instead of going on from
  // there.
  EXPECT_FLOAT_EQ(second.elapsedTime, 0) << "the old run is abandoned";
  UIAnimation& other = UIAnimation::PositionX(*panel, 10, 1);
  EXPECT_NE(&other, &first) << "another kind gets its own animation";
  stepSeconds(0.5f);
  // The count is 1 and not 2 because the abandoned run never reports a finish; the callback fires
  // for the second run alone.
  EXPECT_EQ(firstFinished, 1) << "the earlier finish callback stays attached";
}

TEST_F(UIAnimations, ARemovedAnimationIsNotReusedButLookupsSeeItUntilTheFrameEnds) {
  // The duration of 0 makes the finish callback fire in the single step below, so the factory is
  // called again while the first animation is being finished.
  UIAnimation* first = &UIAnimation::ScaleX(*panel, 2, 0);
  UIAnimation* fresh = nullptr;
  UIAnimation* seen = nullptr;
  first->setOnAnimationFinished([&](engine::GameObject& o) {
    fresh = &UIAnimation::ScaleX(*panel, 3, 1);
    seen = UIAnimation::GetAnimation(o, UIAnimation::Type::ScaleX);
  });
  first->Play();
  step();
  ASSERT_NE(fresh, nullptr);
  // The first animation may be gone after the step, so its pointer is compared here and never
  // followed.
  EXPECT_NE(fresh, first) << "the finished one is marked removed";
  EXPECT_EQ(seen, first) << "the lookup still sees it in that frame";
  EXPECT_EQ(UIAnimation::GetAnimation(panel->gameObject(), UIAnimation::Type::ScaleX), fresh);
}

TEST_F(UIAnimations, AlphaWithoutACanvasGroupAddsOneThatLetsThePointerThroughAndRemovesIt) {
  engine::GameObject& o = panel->gameObject();
  UIAnimation& a = UIAnimation::Alpha(o, 1, 0, 0.1f);
  a.Play();
  auto* group = o.GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(group->blocksRaycasts());
  // The flag has to be read before the steps below: the animation removes itself when it finishes,
  // and the reference is then dead.
  EXPECT_TRUE(a.canvasGroupAdded);
  stepSeconds(0.2f);
  EXPECT_EQ(o.GetComponent<engine::CanvasGroup>(), nullptr) << "removed with the animation";
}

TEST_F(UIAnimations, AlphaKeepsACanvasGroupThatWasThere) {
  engine::GameObject& o = panel->gameObject();
  o.AddComponent<engine::CanvasGroup>();
  UIAnimation::Alpha(o, 1, 0, 0.1f).Play();
  stepSeconds(0.2f);
  ASSERT_NE(o.GetComponent<engine::CanvasGroup>(), nullptr);
  // A group that was there beforehand outlives the animation and keeps the end value, here alpha
  // 0.
  EXPECT_FLOAT_EQ(o.GetComponent<engine::CanvasGroup>()->alpha(), 0);
}

TEST_F(UIAnimations, ReverseLoopRunsBackAndForthWithoutEnd) {
  engine::GameObject* o = world.CreateObject("looping", &canvas->transform());
  o->AddComponent<engine::RectTransform>();
  // The component is added directly, without the factory, so type, range and duration are all set
  // by hand.
  auto* a = o->AddComponent<UIAnimation>();
  a->type = UIAnimation::Type::PositionX;
  a->loopType = UIAnimation::LoopType::Reverse;
  a->fromValue = 0;
  a->toValue = 1;
  a->duration = 0.25f;
  int finished = 0;
  a->OnAnimationFinished().add([&](engine::GameObject&) { ++finished; });
  a->Play();
  auto* rect = o->GetComponent<engine::RectTransform>();
  // Mid-way through each run the value is half-way, and rising or falling by turns.
  for (int run = 0; run < 4; ++run) {
    // In float, 0.125 s comes to just under 7.5 frames, which stepSeconds turns into 7. With the
    // two 4-frame steps below, a pass takes 15 frames, exactly one 0.25 s run, so the samples do
    // not drift from run to run.
    stepSeconds(0.125f);
    const float mid = rect->anchoredPosition().x;
    stepSeconds(0.0625f);
    // The second sample falls on frame 11 of 15, still inside the same run, so comparing it with
    // the first gives the direction: up in runs 0 and 2, down in runs 1 and 3.
    const bool rising = rect->anchoredPosition().x > mid;
    EXPECT_NEAR(mid, 0.5f, 0.1f) << "run " << run;
    EXPECT_EQ(rising, run % 2 == 0) << "run " << run;
    stepSeconds(0.0625f);
  }
  // Turning round at the end of a run does not count as finishing, so a loop needs an explicit
  // stop.
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_FALSE(a->isDestroyed);
}

TEST_F(UIAnimations, UnderAFasterUiMotionAOneOffRunEndsSoonerAndALoopKeepsItsPace) {
  Quorvane::UiMotion motion{2.0f};
  world.provide(&motion);
  UIAnimation& once = UIAnimation::PositionX(*panel, 0, 100, 1.0f);
  bool finished = false;
  once.setOnAnimationFinished([&](engine::GameObject&) { finished = true; });
  once.Play();
  engine::RectTransform* other = addRect("looping", {10, 10});
  UIAnimation& loop = UIAnimation::PositionX(*other, 0, 100, 1.0f);
  loop.loopType = UIAnimation::LoopType::Repeat;
  loop.style = UIAnimation::Style::Linear;
  loop.Play();
  stepSeconds(0.25f);
  // A linear second from 0 to 100 is at 25 after a quarter; at the doubled speed it would be at
  // 50, far outside the tolerance.
  EXPECT_NEAR(other->anchoredPosition().x, 25.0f, 2.0f) << "a loop moves no faster";
  stepSeconds(0.25f);
  EXPECT_TRUE(finished) << "one second's run is over in half a second";
  EXPECT_FLOAT_EQ(x(), 100.0f);
  // The motion is a local of this test, while the world belongs to the fixture and outlives it, so
  // the pointer is cleared before the local goes.
  world.provide<Quorvane::UiMotion>(nullptr);
}

struct StyleCase {
  const char* name;
  UIAnimation::Style style;
  // The expected position half-way through a run from 0 to 100, so it reads as a percentage of
  // eased progress.
  float atHalf;
};

class EasingStyles : public UIAnimations, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(EasingStyles, ShapeTheValueOverTheRun) {
  UIAnimation& a = UIAnimation::PositionX(*panel, 0, 100, 0.5f);
  a.style = GetParam().style;
  // The curve is set for every style, yet Linear must still give 50: the curve counts only under
  // Custom.
  a.animationCurve = overshootingCurve();
  a.Play();
  stepSeconds(0.25f);
  EXPECT_NEAR(x(), GetParam().atHalf, 1e-3f);
  stepSeconds(0.25f);
  EXPECT_NEAR(x(), 100, 1e-3f);
}

// The eased values follow a cubic: EaseIn gives 0.5 cubed, 0.125, hence 12.5, and EaseOut gives 1
// - 0.125, hence 87.5. The case names become part of the test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Table, EasingStyles,
                         ::testing::Values(StyleCase{"Linear", UIAnimation::Style::Linear, 50},
                                           StyleCase{"EaseIn", UIAnimation::Style::EaseIn, 12.5f},
                                           StyleCase{"EaseOut", UIAnimation::Style::EaseOut, 87.5f},
                                           StyleCase{"CustomOvershoots", UIAnimation::Style::Custom, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIAnimations, ColourClampsACurveThatLeavesZeroToOne) {
  auto* image = panel->gameObject().AddComponent<engine::UiImage>();
  UIAnimation& a = UIAnimation::Color(*image, {0, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, 0.5f);
  a.style = UIAnimation::Style::Custom;
  a.animationCurve = overshootingCurve();
  a.Play();
  stepSeconds(0.25f);
  // Without the clamp, progress 2 would give 0 + 2 * 0.5 = 1. Positions are not clamped this way:
  // the same curve takes PositionX to 200.
  EXPECT_FLOAT_EQ(image->color().r, 0.5f) << "eased progress 2 is clamped to 1";
}

TEST_F(UIAnimations, ColourWithoutAStartBeginsAtTheGraphicsColour) {
  auto* image = panel->gameObject().AddComponent<engine::UiImage>();
  image->setColor({1, 0, 0, 1});
  UIAnimation& a = UIAnimation::Color(*image, {0, 0, 1, 1}, 0.5f);
  a.startOnFirstFrame = true;
  a.Play();
  // Play fills fromColor from the image, so a colour set on the image before Play is the one the
  // run starts from.
  EXPECT_EQ(a.fromColor, glm::vec4(1, 0, 0, 1));
  stepSeconds(0.25f);
  EXPECT_NEAR(image->color().r, 0.5f, 1e-3f);
  EXPECT_NEAR(image->color().b, 0.5f, 1e-3f);
}

struct MissingTargetCase {
  const char* name;
  UIAnimation::Type type;
  const char* message;
};

class MissingTargets : public UIAnimations, public ::testing::WithParamInterface<MissingTargetCase> {};

TEST_P(MissingTargets, LogTheCheckMessageAndChangeNothing) {
  // The capture must exist before Play, since the message is logged during that call.
  engine::testing::LogCapture log;
  // A bare object with neither a RectTransform nor a graphic, so each of the listed types lacks
  // its target.
  engine::GameObject* plain = world.CreateObject("Plain");
  auto* a = plain->AddComponent<UIAnimation>();
  a->type = GetParam().type;
  a->startOnFirstFrame = true;
  a->Play();
  EXPECT_NE(log.all().find(GetParam().message), std::string::npos) << log.all();
  EXPECT_FALSE(a->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Table, MissingTargets,
    ::testing::Values(
        MissingTargetCase{"Width", UIAnimation::Type::Width,
                          "[UIAnimation] Cannot play Width animation on GameObject Plain: "
                          "There is no RectTransform component."},
        MissingTargetCase{"PositionY", UIAnimation::Type::PositionY,
                          "[UIAnimation] Cannot play PositionY animation on GameObject Plain: "
                          "There is no RectTransform component."},
        MissingTargetCase{"Color", UIAnimation::Type::Color,
                          "[UIAnimation] Cannot play Color animation on GameObject Plain: "
                          "There is no Graphic component."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIAnimations, StartDelayHoldsTheStartValueUntilTheRunBegins) {
  UIAnimation& a = UIAnimation::PositionX(*panel, 20, 40, 0.5f);
  a.startDelay = 0.5f;
  a.startOnFirstFrame = true;
  a.Play();
  EXPECT_FLOAT_EQ(x(), 20);
  stepSeconds(0.4f);
  EXPECT_FLOAT_EQ(x(), 20);
  // A waiting animation does not report itself as playing, although its start value is already
  // applied.
  EXPECT_FALSE(a.IsPlaying());
  // The two steps add up to 0.6 s, which is 0.1 s into the run; the 0.6 s below then covers the
  // remaining 0.4 s.
  stepSeconds(0.2f);
  EXPECT_TRUE(a.IsPlaying());
  stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(x(), 40);
}

TEST_F(UIAnimations, PlayAndStopById) {
  engine::GameObject& o = panel->gameObject();
  auto* x1 = o.AddComponent<UIAnimation>();
  auto* y1 = o.AddComponent<UIAnimation>();
  auto* other = o.AddComponent<UIAnimation>();
  x1->id = y1->id = "intro";
  y1->type = UIAnimation::Type::PositionY;
  other->id = "outro";
  for (UIAnimation* a : {x1, y1, other}) a->duration = 1;
  // The lookup returns matches in the order they were added, and the animation with the other id
  // is left out.
  EXPECT_EQ(UIAnimation::GetAnimationsById(o, "intro"), (std::vector<UIAnimation*>{x1, y1}));
  UIAnimation::PlayAllById(o, "intro");
  EXPECT_TRUE(x1->IsPlaying() && y1->IsPlaying());
  EXPECT_FALSE(other->IsPlaying());
  UIAnimation::StopAllById(o, "intro");
  EXPECT_FALSE(x1->IsPlaying() || y1->IsPlaying());
}

TEST_F(UIAnimations, SwapTextFadesOutSwapsAndFadesBackIn) {
  auto* label = panel->gameObject().AddComponent<engine::Text>();
  label->setText("old");
  label->setColor({0.2f, 0.4f, 0.6f, 1});
  UIAnimation::SwapText(*label, "new", 0.5f);
  // The 0.5 s covers both fades, so the swap comes at about 0.25 s: at 0.2 s the old text is
  // nearly faded out, at 0.3 s the new one is in place.
  stepSeconds(0.2f);
  EXPECT_EQ(label->text(), "old");
  EXPECT_LT(label->color().a, 0.5f);
  stepSeconds(0.1f);
  EXPECT_EQ(label->text(), "new");
  stepSeconds(0.3f);
  // The whole colour is compared, so the fade must restore the original alpha and leave red, green
  // and blue untouched.
  EXPECT_EQ(label->color(), glm::vec4(0.2f, 0.4f, 0.6f, 1));
}

}  // namespace
