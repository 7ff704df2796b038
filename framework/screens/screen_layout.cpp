/*
 * Runs a page's show and hide transitions. Both go through runTransition, which either switches
 * the canvas group directly or starts a fade or horizontal swipe that configureAndPlay sets up. An
 * animated hide is completed by the animation's finish callback, so the page is normally still
 * visible when Hide returns.
 */
#include "framework/screens/screen_layout.h"

#include <cassert>

#include "framework/screens/screen_layout_reflect.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace Quorvane {

void TransitionInfo::Reflect(engine::TypeBuilder<TransitionInfo>& t) {
  t.field("animate", &TransitionInfo::animate)
      .field("animationType", &TransitionInfo::animationType)
      .field("animationDuration", &TransitionInfo::animationDuration)
      .field("animationStyle", &TransitionInfo::animationStyle)
      .field("animationCurve", &TransitionInfo::animationCurve);
}

void ScreenLayout::Reflect(engine::TypeBuilder<ScreenLayout>& t) { reflectScreen(t); }

void ScreenLayout::Show(bool back, bool immediate) { runTransition(showTransition, back, immediate, true); }

void ScreenLayout::Hide(bool back, bool immediate) { runTransition(hideTransition, back, immediate, false); }

void ScreenLayout::runTransition(TransitionInfo& transition, bool back, bool immediate, bool show) {
  if (!transition.animate) {
    setVisible(show);
  } else {
    // A page must be visible for its animation to be seen, even when it is about to leave.
    setVisible(true);
    const float duration = immediate ? 0.0f : transition.animationDuration;
    if (transition.animationType == TransitionInfo::Type::Fade) playFade(transition, duration, show);
    else playSwipe(transition, duration, back, show);
    // An immediate hide does not rely on the finish callback: the page stops taking input before
    // this call returns.
    if (immediate && !show) setVisible(false);
  }
  // Invoked once the transition has been started, not when its animation ends.
  transition.onTransition.invoke();
}

void ScreenLayout::playFade(const TransitionInfo& transition, float duration, bool show) {
  UIAnimation& alpha = UIAnimation::Alpha(gameObject(), show ? 0.0f : 1.0f, show ? 1.0f : 0.0f, duration);
  configureAndPlay(alpha, transition, show);
}

// Forward navigation moves content to the left (the new screen enters from the right), back to the right.
void ScreenLayout::playSwipe(const TransitionInfo& transition, float duration, bool back, bool show) {
  engine::RectTransform* rect = RectT();
  assert(rect && "A swiping screen moves its rectangle: give the screen's object a RectTransform.");
  const float w = rect->size().x;
  // With a width of 1000, a forward show runs from 1000 to 0 and a forward hide from 0 to -1000;
  // going back, they run from -1000 to 0 and from 0 to 1000.
  const float from = show ? (back ? -w : w) : 0.0f;
  const float to = show ? 0.0f : (back ? w : -w);
  configureAndPlay(UIAnimation::PositionX(*rect, from, to, duration), transition, show);
}

void ScreenLayout::configureAndPlay(UIAnimation& animation, const TransitionInfo& transition, bool show) {
  animation.style = transition.animationStyle;
  animation.animationCurve = transition.animationCurve;
  animation.startOnFirstFrame = true;
  if (show) {
    // A callback left here by a hide would make the page vanish at the end of its show.
    animation.setOnAnimationFinished(nullptr);
  } else {
    // The callback can run after the page is gone, so it holds a Ref and tests it instead of
    // capturing this.
    engine::Ref<ScreenLayout> self(this);
    animation.setOnAnimationFinished([self](engine::GameObject&) {
      if (self) self->setVisible(false);
    });
  }
  animation.Play();
}

void ScreenLayout::setVisible(bool visible) {
  engine::CanvasGroup* group = CG();
  group->setAlpha(visible ? 1.0f : 0.0f);
  group->setInteractable(visible);
  group->setBlocksRaycasts(visible);
}

}  // namespace Quorvane
