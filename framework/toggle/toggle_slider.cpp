/*
 * Presses, drags, code calls and the first frame all change the switch through SetToggle, which
 * stores the value, tells the listeners and sends the handle to its end, by a jump or a slide.
 * While the handle is held or sliding, Update works out the colour and label alphas from its
 * position; at rest they are set from the final 0 or 1.
 */
#include "framework/toggle/toggle_slider.h"

#include <algorithm>
#include <cassert>

#include "framework/ui_animation/ui_animation.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_queries.h"

namespace Quorvane {

void ToggleSlider::Reflect(engine::TypeBuilder<ToggleSlider>& t) {
  t.field("defaultIsOn", &ToggleSlider::defaultIsOn)
      .field("handle", &ToggleSlider::handle)
      .required()
      .field("handleSlideArea", &ToggleSlider::handleSlideArea)
      .required()
      .field("handleAnimSpeed", &ToggleSlider::handleAnimSpeed)
      .field("handleFollowsMouse", &ToggleSlider::handleFollowsMouse)
      .field("handleColorGraphic", &ToggleSlider::handleColorGraphic)
      .required()
      .field("handleOnColor", &ToggleSlider::handleOnColor)
      .field("handleOffColor", &ToggleSlider::handleOffColor)
      .field("textON", &ToggleSlider::textON)
      .required()
      .field("textOFF", &ToggleSlider::textOFF)
      .required()
      .state("isHandleMoving", &ToggleSlider::isHandleMoving)
      .state("isHandleAnimating", &ToggleSlider::isHandleAnimating)
      .property("IsOn", &ToggleSlider::IsOn, &ToggleSlider::SetIsOn)
      .method("SetToggle", &ToggleSlider::SetToggle)
      .method("Toggle", &ToggleSlider::Toggle);
}

void ToggleSlider::Start() {
  assert(handle && handleSlideArea && handleColorGraphic && textON && textOFF &&
         "A ToggleSlider needs its handle, slide area, colour graphic and both labels set in the scene.");
  // Only SetToggle marks a value as applied, so one set earlier through SetIsOn alone is replaced
  // by defaultIsOn here.
  SetToggle(toggleApplied_ ? isOn_ : defaultIsOn, false);
  SetUI(isOn_ ? 1.0f : 0.0f);
}

void ToggleSlider::Update() {
  if (isHandleMoving || isHandleAnimating) SetUI(handleT());
}

void ToggleSlider::SetToggle(bool on, bool animate) {
  // Stored before the listeners run, so one that asks IsOn() gets the new value.
  isOn_ = on;
  toggleApplied_ = true;
  onValueChanged_.invoke(on);
  // Positions count from the middle of the slide area: a width of 100 puts the ends at 50 and -50.
  const float end = on ? slideWidth() * 0.5f : -slideWidth() * 0.5f;
  const float t = on ? 1.0f : 0.0f;
  if (animate && handleAnimSpeed > 0) {
    UIAnimation& slide = UIAnimation::PositionX(*handle, end, handleAnimSpeed);
    slide.style = UIAnimation::Style::EaseOut;
    isHandleAnimating = true;
    // The slide may finish after the switch is destroyed, so the callback holds a reference it can
    // test instead of a bare this.
    engine::Ref<ToggleSlider> self(this);
    slide.setOnAnimationFinished([self, t](engine::GameObject&) {
      if (!self) return;
      self->isHandleAnimating = false;
      // With the flag cleared Update no longer refreshes the display, so the exact end state is
      // set here.
      self->SetUI(t);
    });
    slide.Play();
    return;
  }
  handle->setAnchoredPosition({end, 0.0f});
  SetUI(t);
}

void ToggleSlider::SetUI(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // A straight blend: t = 0.25 gives a colour a quarter of the way from off to on.
  handleColorGraphic->setColor(handleOffColor + (handleOnColor - handleOffColor) * t);
  textON->setAlpha(t);
  textOFF->setAlpha(1.0f - t);
}

float ToggleSlider::slideWidth() const { return handleSlideArea->size().x; }

float ToggleSlider::handleT() const {
  const float w = slideWidth();
  // An area without width would mean dividing by zero, so the stored value decides.
  if (w <= 0) return isOn_ ? 1.0f : 0.0f;
  // With a width of 100, x = -50 gives 0, x = 0 gives 0.5 and x = 25 gives 0.75.
  return std::clamp((handle->anchoredPosition().x + w * 0.5f) / w, 0.0f, 1.0f);
}

void ToggleSlider::OnPointerDown(engine::PointerEventData& event) {
  isHandleMoving = true;
  UpdateHandlePosition(event.position, false);
}

void ToggleSlider::OnDrag(engine::PointerEventData& event) { UpdateHandlePosition(event.position, false); }

void ToggleSlider::OnPointerUp(engine::PointerEventData& event) {
  isHandleMoving = false;
  UpdateHandlePosition(event.position, true);
}

void ToggleSlider::UpdateHandlePosition(glm::vec2 screenPosition, bool dragEnded) {
  const std::optional<glm::vec2> local = engine::screenPointToLocalPoint(*handleSlideArea, screenPosition);
  if (!local) return;  // the slide area is outside any canvas or scaled to nothing
  const float half = slideWidth() * 0.5f;
  const float x = std::clamp(local->x, -half, half);
  // A following handle only moves here; the value waits for the release.
  if (!dragEnded && handleFollowsMouse) {
    handle->setAnchoredPosition({x, 0.0f});
    return;
  }
  // The exact middle counts as off. The isOn_ tests keep further drag events on the same side from
  // telling the listeners and starting the slide again.
  if (x > 0 && !isOn_) SetToggle(true, true);
  else if (x <= 0 && isOn_) SetToggle(false, true);
}

}  // namespace Quorvane
