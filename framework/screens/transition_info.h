#pragma once
// TransitionInfo: how a screen comes in or goes away: not at all animated (simply shown or hidden),
// a fade of its alpha or a horizontal swipe of its anchored x, with a duration and an easing.
// `onTransition` is raised on every transition in its direction.
#include "framework/ui_animation/animation_curve.h"
#include "framework/ui_animation/ui_animation.h"
#include "platform/core/callback_list.h"

namespace Quorvane {

struct TransitionInfo {
  static constexpr const char* TypeName = "TransitionInfo";
  static void Reflect(engine::TypeBuilder<TransitionInfo>& t);

  enum class Type { Fade = 0, Swipe = 1 };

  bool animate = false;
  Type animationType = Type::Fade;
  float animationDuration = 0;
  UIAnimation::Style animationStyle = UIAnimation::Style::Linear;
  AnimationCurve animationCurve;
  engine::CallbackList<> onTransition;
};

}  // namespace Quorvane
