// The factories and the reuse rule: one live animation per kind and object, reconfigured in place.
#include <vector>

#include "framework/ui_animation/ui_animation.h"
#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quorvane {

// Sets nothing but the type, and that only on a new animation. A reused one keeps its style,
// delay, loop type, listeners and playing state until someone changes them.
UIAnimation& UIAnimation::takeFor(engine::GameObject& object, Type type) {
  std::vector<UIAnimation*> all;
  object.GetComponents(all);
  // An animation already marked destroyed is skipped, as a request placed on it would disappear
  // along with it.
  for (UIAnimation* a : all)
    if (!a->isDestroyed && a->type == type) return *a;
  UIAnimation* added = object.AddComponent<UIAnimation>();
  added->type = type;
  return *added;
}

// The factory rule: duration, start-from-current and removal at the end; values are the caller's.
UIAnimation& UIAnimation::configure(engine::GameObject& object, Type type, float duration, bool useCurrentFrom) {
  UIAnimation& a = takeFor(object, type);
  a.duration = duration;
  a.useCurrentFrom = useCurrentFrom;
  // endRun looks at this only for a run that does not loop. It also applies to a reused animation
  // that was placed in a scene, which from then on removes itself at its end.
  a.destroyOnFinish = true;
  return a;
}

UIAnimation& UIAnimation::animateTo(engine::GameObject& object, Type type, float to, float duration) {
  // The true makes Play read the start from the object, so a new target continues from wherever
  // the object is: asked for 0 while at 40 on the way to 100, it runs from 40 to 0.
  UIAnimation& a = configure(object, type, duration, true);
  a.toValue = to;
  return a;
}

UIAnimation& UIAnimation::animateFromTo(engine::GameObject& object, Type type, float from, float to, float duration) {
  // The false also clears a flag left by an earlier animateTo on a reused animation; otherwise
  // Play would overwrite the given start.
  UIAnimation& a = configure(object, type, duration, false);
  a.fromValue = from;
  a.toValue = to;
  return a;
}

// This and the similar factories below only choose the type and the form of the start. If the
// reused animation is still playing, its next Update already works with the new values, even
// before Play.
UIAnimation& UIAnimation::PositionX(engine::RectTransform& r, float to, float d) {
  return animateTo(r.gameObject(), Type::PositionX, to, d);
}
UIAnimation& UIAnimation::PositionX(engine::RectTransform& r, float from, float to, float d) {
  return animateFromTo(r.gameObject(), Type::PositionX, from, to, d);
}
UIAnimation& UIAnimation::PositionY(engine::RectTransform& r, float to, float d) {
  return animateTo(r.gameObject(), Type::PositionY, to, d);
}
UIAnimation& UIAnimation::PositionY(engine::RectTransform& r, float from, float to, float d) {
  return animateFromTo(r.gameObject(), Type::PositionY, from, to, d);
}
UIAnimation& UIAnimation::ScaleX(engine::RectTransform& r, float to, float d) {
  return animateTo(r.gameObject(), Type::ScaleX, to, d);
}
UIAnimation& UIAnimation::ScaleX(engine::RectTransform& r, float from, float to, float d) {
  return animateFromTo(r.gameObject(), Type::ScaleX, from, to, d);
}
UIAnimation& UIAnimation::ScaleY(engine::RectTransform& r, float to, float d) {
  return animateTo(r.gameObject(), Type::ScaleY, to, d);
}
UIAnimation& UIAnimation::ScaleY(engine::RectTransform& r, float from, float to, float d) {
  return animateFromTo(r.gameObject(), Type::ScaleY, from, to, d);
}
UIAnimation& UIAnimation::RotationZ(engine::RectTransform& r, float to, float d) {
  return animateTo(r.gameObject(), Type::RotationZ, to, d);
}
UIAnimation& UIAnimation::RotationZ(engine::RectTransform& r, float from, float to, float d) {
  return animateFromTo(r.gameObject(), Type::RotationZ, from, to, d);
}
UIAnimation& UIAnimation::Width(engine::RectTransform& r, float to, float d) {
  return animateTo(r.gameObject(), Type::Width, to, d);
}
UIAnimation& UIAnimation::Width(engine::RectTransform& r, float from, float to, float d) {
  return animateFromTo(r.gameObject(), Type::Width, from, to, d);
}
UIAnimation& UIAnimation::Height(engine::RectTransform& r, float to, float d) {
  return animateTo(r.gameObject(), Type::Height, to, d);
}
UIAnimation& UIAnimation::Height(engine::RectTransform& r, float from, float to, float d) {
  return animateFromTo(r.gameObject(), Type::Height, from, to, d);
}
// Takes the object and not a component, because Play adds a canvas group itself when there is
// none.
UIAnimation& UIAnimation::Alpha(engine::GameObject& o, float to, float d) {
  return animateTo(o, Type::Alpha, to, d);
}
UIAnimation& UIAnimation::Alpha(engine::GameObject& o, float from, float to, float d) {
  return animateFromTo(o, Type::Alpha, from, to, d);
}

// Without a start colour the start is opaque white, which start-from-current replaces on Play.
UIAnimation& UIAnimation::Color(engine::Graphic& graphic, glm::vec4 to, float d) {
  UIAnimation& a = configure(graphic.gameObject(), Type::Color, d, true);
  a.fromColor = glm::vec4(1.0f);
  a.toColor = to;
  return a;
}

UIAnimation& UIAnimation::Color(engine::Graphic& graphic, glm::vec4 from, glm::vec4 to, float d) {
  UIAnimation& a = configure(graphic.gameObject(), Type::Color, d, false);
  a.fromColor = from;
  a.toColor = to;
  return a;
}

void UIAnimation::SwapText(engine::Text& label, const std::string& text, float duration) {
  const glm::vec4 c = label.color();
  // Alpha is 1 whatever the label has now, so a label at 0.5 starts the swap, and ends it, fully
  // opaque. Red, green and blue are those at the time of the call.
  const glm::vec4 opaque(c.r, c.g, c.b, 1.0f);
  const glm::vec4 clear(c.r, c.g, c.b, 0.0f);
  UIAnimation& fadeOut = Color(label, opaque, clear, duration * 0.5f);
  fadeOut.style = Style::EaseOut;
  // The label may be gone by the time the fade-out ends, so the callback holds a Ref and tests it
  // before use.
  engine::Ref<engine::Text> target(&label);
  // The text is captured by value, since the caller's string need not live until the callback
  // runs.
  fadeOut.OnAnimationFinished().add([target, text, opaque, clear, duration](engine::GameObject&) {
    if (!target) return;
    target->setText(text);
    // This is a new animation, because endRun has marked the fade-out destroyed by now. Were the
    // fade-out reused, this callback would still be attached and would run again at the end of the
    // fade-in.
    UIAnimation& fadeIn = Color(*target, clear, opaque, duration * 0.5f);
    fadeIn.style = Style::EaseOut;
    fadeIn.Play();
  });
  fadeOut.Play();
}

}  // namespace Quorvane
