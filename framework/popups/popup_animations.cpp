#include "framework/popups/popup_animations.h"

#include <memory>

#include "framework/popups/popup.h"
#include "framework/ui_animation/ui_animation.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace Quorvane {

namespace {

// FadeDown's panel rests this many canvas units lower than where it starts and ends.
constexpr float kFadeDownOffset = 300.0f;

enum class Phase { Show, Hide };

UIAnimation& started(UIAnimation& animation, Phase phase) {
  animation.startOnFirstFrame = true;
  if (phase == Phase::Show) animation.setOnAnimationFinished(nullptr);
  return animation;
}

// The hide tweens of one hide that deactivate the popup: the last of them to end does it, so that
// no tween is frozen short of its end by an early deactivation.
using PendingHide = std::shared_ptr<int>;

void deactivateAtEnd(UIAnimation& animation, Popup& popup, const PendingHide& pending) {
  ++*pending;
  engine::Ref<engine::GameObject> object(&popup.gameObject());
  animation.OnAnimationFinished().add([object, pending](engine::GameObject&) {
    if (--*pending == 0 && object) object->SetActive(false);
  });
}

// The popup object's alpha, configured but not yet played.
UIAnimation& fade(Popup& popup, Phase phase, const PendingHide& pending) {
  const bool show = phase == Phase::Show;
  UIAnimation& a = UIAnimation::Alpha(popup.gameObject(), show ? 0.0f : 1.0f, show ? 1.0f : 0.0f, popup.animDuration);
  if (!show) deactivateAtEnd(a, popup, pending);
  return started(a, phase);
}

// The panel's anchored y between its rest position and `away`, configured but not yet played.
UIAnimation& slide(Popup& popup, Phase phase, float away, const PendingHide& pending) {
  const bool show = phase == Phase::Show;
  const float from = show ? away : popup.posY;
  const float to = show ? popup.posY : away;
  UIAnimation& a = UIAnimation::PositionY(*popup.animContainer, from, to, popup.animDuration);
  if (!show) deactivateAtEnd(a, popup, pending);
  return started(a, phase);
}

void zoom(Popup& popup, Phase phase, const PendingHide& pending) {
  UIAnimation& alpha = fade(popup, phase, pending);
  alpha.style = UIAnimation::Style::EaseOut;
  alpha.Play();
  const float from = phase == Phase::Show ? 0.0f : 1.0f;
  engine::RectTransform& panel = *popup.animContainer;
  for (UIAnimation* scale : {&UIAnimation::ScaleX(panel, from, 1.0f - from, popup.animDuration),
                             &UIAnimation::ScaleY(panel, from, 1.0f - from, popup.animDuration)}) {
    started(*scale, phase);
    scale->style = UIAnimation::Style::Custom;
    scale->animationCurve = popup.animCurve;
    scale->Play();
  }
}

void play(Popup& popup, Phase phase) {
  const PendingHide pending = std::make_shared<int>(0);
  switch (popup.animType) {
    case Popup::AnimType::Fade:
      fade(popup, phase, pending).Play();
      break;
    case Popup::AnimType::FadeDown:
      fade(popup, phase, pending).Play();
      slide(popup, phase, popup.posY + kFadeDownOffset, pending).Play();
      break;
    case Popup::AnimType::Zoom:
      zoom(popup, phase, pending);
      break;
    case Popup::AnimType::SlideUp:
      slide(popup, phase, popup.posY - popup.animContainer->size().y, pending).Play();
      break;
    case Popup::AnimType::FadeUp:
    case Popup::AnimType::SlideDown:
      break;
  }
}

}  // namespace

void playShowAnimation(Popup& popup) { play(popup, Phase::Show); }

void playHideAnimation(Popup& popup) { play(popup, Phase::Hide); }

}  // namespace Quorvane
