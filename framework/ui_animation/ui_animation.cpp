/*
 * Moves one property of a scene object from a start to an end value as frames pass. Play finds and
 * checks the component the type needs, may take the current value as the start, and begins the run
 * at once or through a delay routine. Update then adds frame time to elapsedTime and writes the
 * eased value, and endRun either raises the finish callbacks or calls Play again. The reading and
 * writing steps use the target references unchecked, so resolveTarget and checkTarget have to come
 * before them.
 */
#include "framework/ui_animation/ui_animation.h"

#include <algorithm>
#include <utility>

#include <spdlog/spdlog.h>

#include "framework/ui_animation/ui_motion.h"

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace Quorvane {

namespace {

using Type = UIAnimation::Type;

const char* nameOf(Type type) {
  switch (type) {
    case Type::PositionX: return "PositionX";
    case Type::PositionY: return "PositionY";
    case Type::ScaleX: return "ScaleX";
    case Type::ScaleY: return "ScaleY";
    case Type::RotationZ: return "RotationZ";
    case Type::Width: return "Width";
    case Type::Height: return "Height";
    case Type::Color: return "Color";
    case Type::Alpha: return "Alpha";
  }
  return "?";
}

// Both resolveTarget and checkTarget ask this, so a new type that works on the rectangle has to be
// listed here. Scale and rotation go through the object's transform and need no lookup.
bool needsRect(Type type) {
  return type == Type::PositionX || type == Type::PositionY || type == Type::Width || type == Type::Height;
}

}  // namespace

// The target references and the finish listeners are not registered here; Play looks the targets
// up again on each call.
void UIAnimation::Reflect(engine::TypeBuilder<UIAnimation>& t) {
  t.field("id", &UIAnimation::id)
      .field("type", &UIAnimation::type)
      .field("loopType", &UIAnimation::loopType)
      .field("style", &UIAnimation::style)
      .field("duration", &UIAnimation::duration)
      .field("startDelay", &UIAnimation::startDelay)
      .field("startOnFirstFrame", &UIAnimation::startOnFirstFrame)
      .field("useCurrentFrom", &UIAnimation::useCurrentFrom)
      .field("playOnStart", &UIAnimation::playOnStart)
      .field("animationCurve", &UIAnimation::animationCurve)
      .field("fromValue", &UIAnimation::fromValue)
      .field("toValue", &UIAnimation::toValue)
      .field("fromColor", &UIAnimation::fromColor)
      .field("toColor", &UIAnimation::toColor)
      .field("destroyOnFinish", &UIAnimation::destroyOnFinish)
      .state("elapsedTime", &UIAnimation::elapsedTime)
      .state("isPlaying", &UIAnimation::isPlaying)
      .state("isDestroyed", &UIAnimation::isDestroyed)
      .state("canvasGroupAdded", &UIAnimation::canvasGroupAdded)
      .property("IsPlaying", &UIAnimation::IsPlaying)
      .method("Play", &UIAnimation::Play)
      .method("Stop", &UIAnimation::Stop);
}

void UIAnimation::Start() {
  if (playOnStart) Play();
}

void UIAnimation::Play() {
  resolveTarget();
  if (!checkTarget()) return;
  // Has to come before applyAt(0), which reads the start. With a delay, the start is the value at
  // this call, not the one after the wait.
  if (useCurrentFrom) readCurrentValue();
  if (startOnFirstFrame) applyAt(0);
  // endRun comes through here too, so a looping animation waits startDelay before each run, not
  // just before the first.
  if (startDelay > 0) {
    StartRoutine(startAfterDelay());
    return;
  }
  isPlaying = true;
  elapsedTime = 0;
}

engine::Routine UIAnimation::startAfterDelay() {
  co_await engine::WaitSeconds(startDelay);
  isPlaying = true;
  elapsedTime = 0;
}

void UIAnimation::Update() {
  if (!isPlaying) return;
  // At speed 2 a one-second run ends after half a second of frame time. startDelay is not scaled
  // by it.
  const float speed = loopType == LoopType::None ? uiMotionSpeed(world()) : 1.0f;
  elapsedTime += world().time().deltaTime() * speed;
  // Written before the end check, so the last frame still lands on the end: at 1.02 s of a 1 s
  // run, easedProgress caps the time and works from progress 1.
  applyAt(elapsedTime);
  if (elapsedTime >= duration) endRun();
}

void UIAnimation::endRun() {
  // Cleared before the switch, because Play, called below or by a callback, may set it again.
  isPlaying = false;
  switch (loopType) {
    case LoopType::None:
      // The animation is marked destroyed before its callbacks run. A callback that asks a factory
      // for the same type on this object therefore gets a new animation, not this ending one;
      // SwapText depends on that order.
      if (destroyOnFinish) remove();
      onAnimationFinished_.invoke(gameObject());
      break;
    case LoopType::Reverse:
      // Without this, Play would overwrite the swapped start with the current value. A run from 0
      // to 10 is followed by 10 to 0, then 0 to 10 again, also when the first start was read from
      // the object.
      useCurrentFrom = false;
      std::swap(fromValue, toValue);
      std::swap(fromColor, toColor);
      Play();
      break;
    case LoopType::Repeat:
      // Play sets elapsedTime to 0, so time beyond the duration is dropped: a 1 s run that ended
      // at 1.02 s starts the next at 0, not at 0.02.
      Play();
      break;
  }
}

// The added canvas group goes first: outside a frame the engine destroys at once, this included.
void UIAnimation::remove() {
  // takeFor reads this flag to pass over an animation that is on its way out.
  isDestroyed = true;
  // Only a group this animation added goes with it; one that was already on the object stays.
  if (canvasGroupAdded && canvasGroup) world().Destroy(canvasGroup.get());
  world().Destroy(this);
}

void UIAnimation::resolveTarget() {
  if (needsRect(type)) {
    rectT = gameObject().GetComponent<engine::RectTransform>();
  } else if (type == Type::Color) {
    graphic = gameObject().GetComponent<engine::Graphic>();
  } else if (type == Type::Alpha) {
    canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    // The flag tells remove that the group is this animation's own. It stays set when a later Play
    // finds that same group already there.
    if (!canvasGroup) {
      canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
      canvasGroup->setBlocksRaycasts(false);
      canvasGroupAdded = true;
    }
  }
}

bool UIAnimation::checkTarget() const {
  // A type needs one component at most, so a single name is enough. Scale and rotation need none
  // and pass.
  const char* missing = nullptr;
  if (needsRect(type) && !rectT) missing = "RectTransform";
  else if (type == Type::Color && !graphic) missing = "Graphic";
  else if (type == Type::Alpha && !canvasGroup) missing = "CanvasGroup";
  if (!missing) return true;
  spdlog::error("[UIAnimation] Cannot play {} animation on GameObject {}: There is no {} component.", nameOf(type),
                gameObject().name(), missing);
  return false;
}

// Fills fromColor for Color and fromValue for the other types. Only called once checkTarget has
// passed, as the references are used directly.
void UIAnimation::readCurrentValue() {
  engine::Transform& t = transform();
  switch (type) {
    case Type::PositionX: fromValue = rectT->anchoredPosition().x; break;
    case Type::PositionY: fromValue = rectT->anchoredPosition().y; break;
    case Type::ScaleX: fromValue = t.localScale().x; break;
    case Type::ScaleY: fromValue = t.localScale().y; break;
    case Type::RotationZ: fromValue = t.localEulerAngles().z; break;
    case Type::Width: fromValue = rectT->sizeDelta().x; break;
    case Type::Height: fromValue = rectT->sizeDelta().y; break;
    case Type::Color: fromColor = graphic->color(); break;
    case Type::Alpha: fromValue = canvasGroup->alpha(); break;
  }
}

float UIAnimation::easedProgress(float time) const {
  // A duration of 0 or less counts as already complete, which also avoids the division by zero.
  const float p = duration <= 0 ? 1.0f : std::min(time, duration) / duration;
  // At half the duration Linear gives 0.5, EaseIn 0.125 and EaseOut 0.875. A custom curve's result
  // is passed on unchanged, even outside 0 to 1.
  switch (style) {
    case Style::Linear: return p;
    case Style::EaseIn: return p * p * p;
    case Style::EaseOut: return 1 - (1 - p) * (1 - p) * (1 - p);
    case Style::Custom: return animationCurve.Evaluate(p);
  }
  return p;
}

void UIAnimation::applyAt(float time) {
  const float e = easedProgress(time);
  if (type == Type::Color) {
    // Colour is held between its two ends, while the numeric types below may overshoot: a curve
    // value of 1.1 on a run from 0 to 100 writes 110.
    graphic->setColor(fromColor + (toColor - fromColor) * std::clamp(e, 0.0f, 1.0f));
    return;
  }
  writeValue(fromValue + (toValue - fromValue) * e);
}

// Reads the whole vector back and changes one component, so that ScaleX and ScaleY animations, for
// example, can run on one object without undoing each other.
void UIAnimation::writeValue(float value) {
  engine::Transform& t = transform();
  glm::vec2 v2;
  glm::vec3 v3;
  switch (type) {
    case Type::PositionX: v2 = rectT->anchoredPosition(); v2.x = value; rectT->setAnchoredPosition(v2); break;
    case Type::PositionY: v2 = rectT->anchoredPosition(); v2.y = value; rectT->setAnchoredPosition(v2); break;
    case Type::ScaleX: v3 = t.localScale(); v3.x = value; t.setLocalScale(v3); break;
    case Type::ScaleY: v3 = t.localScale(); v3.y = value; t.setLocalScale(v3); break;
    case Type::RotationZ: v3 = t.localEulerAngles(); v3.z = value; t.setLocalEulerAngles(v3); break;
    case Type::Width: v2 = rectT->sizeDelta(); v2.x = value; rectT->setSizeDelta(v2); break;
    case Type::Height: v2 = rectT->sizeDelta(); v2.y = value; rectT->setSizeDelta(v2); break;
    case Type::Alpha: canvasGroup->setAlpha(value); break;
    case Type::Color: break;
  }
}

// ---- on the animations of one object ---------------------------------------------------------

void UIAnimation::PlayAllById(engine::GameObject& object, const std::string& animationId) {
  for (UIAnimation* a : GetAnimationsById(object, animationId)) a->Play();
}

void UIAnimation::StopAllById(engine::GameObject& object, const std::string& animationId) {
  for (UIAnimation* a : GetAnimationsById(object, animationId)) a->isPlaying = false;
}

UIAnimation* UIAnimation::GetAnimation(engine::GameObject& object, Type type) {
  std::vector<UIAnimation*> all;
  object.GetComponents(all);
  auto it = std::find_if(all.begin(), all.end(), [&](UIAnimation* a) { return a->type == type; });
  return it == all.end() ? nullptr : *it;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(engine::GameObject& object, const std::string& id) {
  std::vector<UIAnimation*> all;
  object.GetComponents(all);
  std::erase_if(all, [&](UIAnimation* a) { return a->id != id; });
  return all;
}

void UIAnimation::DestroyAllAnimations(engine::GameObject& object) {
  std::vector<UIAnimation*> all;
  object.GetComponents(all);
  // Walks a collected list, since outside a frame remove can take components off the object during
  // the loop. No finish callbacks are raised; only endRun invokes them.
  for (UIAnimation* a : all) a->remove();
}

}  // namespace Quorvane
