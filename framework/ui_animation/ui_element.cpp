/*
 * Plays shake, pulse and twist effects as routines that start an animation for each step and then
 * wait for the step's length. The steps go through the UIAnimation factories, so they reuse the
 * object's live animation of that type. Each routine clears its own handle when it is done.
 */
#include "framework/ui_animation/ui_element.h"

#include <cassert>

#include "framework/ui_animation/ui_animation.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace Quorvane {

engine::RectTransform* UIElement::RectT() const { return GetComponent<engine::RectTransform>(); }

engine::CanvasGroup* UIElement::CG() {
  if (!canvasGroup) {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
  }
  return canvasGroup.get();
}

engine::RectTransform& UIElement::requireRect() const {
  engine::RectTransform* rect = RectT();
  assert(rect && "UI effects move a UI rectangle: give the object a RectTransform.");
  return *rect;
}

void UIElement::Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration) {
  // The old routine is stopped first, as two of them would both drive the same anchored x.
  StopRoutine(shakeRoutine);
  shakeRoutine = StartRoutine(shakeSteps(origX, shakeAmount, shakeForce, shakeAnimDuration));
}

void UIElement::Pulse(glm::vec2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration) {
  StopRoutine(pulseRoutine);
  pulseRoutine = StartRoutine(pulseSteps(origScale, pulseAmount, pulseForce, pulseAnimDuration));
}

void UIElement::Twist(int twistAmount, float twistForce, float twistAnimDuration) {
  StopRoutine(twistRoutine);
  twistRoutine = StartRoutine(twistSteps(twistAmount, twistForce, twistAnimDuration));
}

engine::Routine UIElement::shakeSteps(float origX, int shakeAmount, float shakeForce, float d) {
  engine::RectTransform& rect = requireRect();
  for (int i = 0; i < shakeAmount; ++i) {
    // With origX 100, force 10 and three moves the targets are 90, 110 and 90. Each move starts
    // from the current position, so there is no jump between them.
    UIAnimation::PositionX(rect, i % 2 == 0 ? origX - shakeForce : origX + shakeForce, d).Play();
    co_await engine::WaitSeconds(d);
  }
  // Nothing waits for this last move, so the handle is cleared while it still runs. An amount of 0
  // or less comes straight here.
  UIAnimation::PositionX(rect, origX, d).Play();
  shakeRoutine = {};
}

engine::Routine UIElement::pulseSteps(glm::vec2 origScale, int pulseAmount, float pulseForce, float d) {
  engine::RectTransform& rect = requireRect();
  const float half = d * 0.5f;
  for (int i = 0; i < pulseAmount; ++i) {
    UIAnimation::ScaleX(rect, origScale.x * pulseForce, half).Play();
    UIAnimation::ScaleY(rect, origScale.y * pulseForce, half).Play();
    co_await engine::WaitSeconds(half);
    UIAnimation::ScaleX(rect, origScale.x, half).Play();
    UIAnimation::ScaleY(rect, origScale.y, half).Play();
    co_await engine::WaitSeconds(half);
  }
  pulseRoutine = {};
}

engine::Routine UIElement::twistSteps(int twistAmount, float twistForce, float d) {
  engine::RectTransform& rect = requireRect();
  // Twist passes its start angles explicitly instead of reading them back, which keeps their sign.
  // With force 10 and two swings the angle goes 0, -10, 10, -10, 0.
  UIAnimation::RotationZ(rect, 0, -twistForce, d).Play();
  co_await engine::WaitSeconds(d);
  float angle = -twistForce;
  for (int i = 0; i < twistAmount; ++i) {
    const float next = i % 2 == 0 ? twistForce : -twistForce;
    UIAnimation::RotationZ(rect, angle, next, d).Play();
    angle = next;
    co_await engine::WaitSeconds(d);
  }
  UIAnimation::RotationZ(rect, angle, 0, d).Play();
  twistRoutine = {};
}

void UIAnimationBehaviour::Reflect(engine::TypeBuilder<UIAnimationBehaviour>& t) {
  // The cast picks the overload without parameters, since the class also brings in the one with
  // four.
  t.method("Shake", static_cast<void (UIAnimationBehaviour::*)()>(&UIAnimationBehaviour::Shake));
}

}  // namespace Quorvane
