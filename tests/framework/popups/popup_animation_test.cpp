// The popups' show and hide animations: where the panel starts and ends, the object's alpha, and
// the deactivation at the end of a hide.
#include <gtest/gtest.h>

#include "framework/ui_animation/ui_animation.h"
#include "platform/ui/canvas_group.h"
#include "tests/framework/popups/popup_world.h"

using AnimType = Quorvane::Popup::AnimType;
using Quorvane::CurveKey;

namespace {

// Plays the popups' show and hide animations in a UI world and reads back the panel's scale and
// height, the popup's alpha and its active flag. Each test builds its popups with makePopups,
// calls Show or Hide and then advances time, so a value read before the next step is the start
// value of the animation. The index given to the helpers is the popup's place in the list passed
// to makePopups.
class PopupAnimations : public fwtest::PopupWorld {
 protected:
  // A popup without a CanvasGroup reads as fully opaque.
  float alpha(std::size_t i) {
    auto* group = popup(i).gameObject().GetComponent<engine::CanvasGroup>();
    return group ? group->alpha() : 1.0f;
  }
  float panelY(std::size_t i) { return panel(i).anchoredPosition().y; }
  bool active(std::size_t i) { return popup(i).gameObject().activeSelf(); }
};

TEST_F(PopupAnimations, ZoomStartsFromNothingInTheFrameOfTheShowAndFollowsTheCurve) {
  makePopups({{"zoom", AnimType::Zoom, true, 0.5f}});
  // A curve that is at 0.8 half-way, so the shape shows.
  popup(0).animCurve.keys = {CurveKey{0, 0, 0, 0}, CurveKey{0.5f, 0.8f, 0, 0}, CurveKey{1, 1, 0, 0}};
  popups->Show("zoom");
  EXPECT_FLOAT_EQ(panel(0).transform().localScale().x, 0);
  EXPECT_FLOAT_EQ(panel(0).transform().localScale().y, 0);
  EXPECT_FLOAT_EQ(alpha(0), 0);
  // This is half of the 0.5 s duration, where the middle key holds 0.8; a straight line would give
  // 0.5.
  stepSeconds(0.25f);
  EXPECT_NEAR(panel(0).transform().localScale().x, 0.8f, 1e-3f);
  stepSeconds(0.25f);
  EXPECT_FLOAT_EQ(panel(0).transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(alpha(0), 1);
}

TEST_F(PopupAnimations, SlideUpEntersFromBelowByThePanelsHeightAndLeavesThere) {
  makePopups({{"slide", AnimType::SlideUp, true, 0.25f, {600, 800}}});
  popups->Show("slide");
  EXPECT_FLOAT_EQ(panelY(0), -800);
  stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(panelY(0), 0);
  popup(0).Hide(false);
  EXPECT_TRUE(active(0)) << "active until the hide ends";
  stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(panelY(0), -800);
  EXPECT_FALSE(active(0));
}

TEST_F(PopupAnimations, FadeDownHideRisesWhileFadingAndDeactivates) {
  makePopups({{"drop", AnimType::FadeDown, true, 0.25f}});
  popups->Show("drop");
  EXPECT_FLOAT_EQ(panelY(0), 300) << "the panel drops into place from above";
  stepSeconds(0.3f);
  popup(0).Hide(false);
  stepSeconds(0.125f);
  EXPECT_NEAR(panelY(0), 150, 25) << "half-way, give or take a frame";
  EXPECT_NEAR(alpha(0), 0.5f, 0.1f);
  // Together with the step above this makes 0.3 s, past the end of the 0.25 s hide.
  stepSeconds(0.175f);
  EXPECT_FLOAT_EQ(panelY(0), 300) << "both tweens reach their end before the popup goes inactive";
  EXPECT_FALSE(active(0));
}

TEST_F(PopupAnimations, AShowDuringTheHideRestartsTheShowAndCancelsTheDeactivation) {
  makePopups({{"fade", AnimType::Fade, true, 0.25f}});
  popups->Show("fade");
  stepSeconds(0.3f);
  popup(0).Hide(false);
  // The hide needs 0.25 s, so the popup is still active and partly faded when the second Show
  // arrives.
  stepSeconds(0.1f);
  popups->Show("fade");
  EXPECT_FLOAT_EQ(alpha(0), 0) << "the show starts again from its start value";
  // Long enough for the new show to end and for a deactivation left over from the hide to have
  // struck.
  stepSeconds(0.5f);
  EXPECT_TRUE(active(0));
  EXPECT_FLOAT_EQ(alpha(0), 1);
}

TEST_F(PopupAnimations, PopupsWithoutAnAnimationOnlyActivate) {
  // SlideDown gets no tween here although the setup keeps its default duration of 0.25 s.
  makePopups({{"plain", AnimType::SlideDown}});
  popups->Show("plain");
  EXPECT_TRUE(active(0));
  EXPECT_FLOAT_EQ(panelY(0), 0);
  EXPECT_EQ(Quorvane::UIAnimation::GetAnimation(panel(0).gameObject(), Quorvane::UIAnimation::Type::PositionY), nullptr);
}

}  // namespace
