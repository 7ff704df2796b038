/*
 * Keeps a slider's value in range, mirrors it into the anchors of its fill and handle, and turns
 * pointer positions back into values. A press or drag runs through setFromPointer and setValue,
 * which stores the clamped value, moves the anchors and then tells the listeners. Reflection
 * writes value_ directly, past all of that, so showValue clamps again whenever it runs.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_queries.h"

namespace engine {

namespace {

// Index into a glm vector: 0 for x, 1 for y.
int axisOf(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }
bool reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }

}  // namespace

void Slider::Reflect(TypeBuilder<Slider>& t) {
  t.field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect)
      .field("direction", &Slider::direction)
      .field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("interactable", &Slider::interactable)
      .field("value", &Slider::value_)
      .property("normalizedValue", &Slider::normalizedValue);
}

float Slider::clampValue(float value) const {
  // The limits may be given in either order, but std::clamp needs the lower one first.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  float v = std::clamp(value, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::setValueWithoutNotify(float value) {
  value_ = clampValue(value);
  showValue();
}

void Slider::setValue(float value) {
  const float before = value_;
  setValueWithoutNotify(value);
  // Compares the clamped result, so pushing past a limit the value already rests on notifies
  // nobody.
  if (value_ != before) onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero below.
  if (maxValue == minValue) return 0.0f;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

bool Slider::interactableInHierarchy() const { return interactable && groupsAllowInteraction(gameObject()); }

void Slider::showValue() {
  value_ = clampValue(value_);
  const int axis = axisOf(direction);
  const float t = normalizedValue();
  // Anchors count from the left or bottom, so reversed directions mirror the fraction: at 0.25,
  // RightToLeft puts the handle at 0.75 and the fill from 0.75 to 1. The anchors across the axis
  // are left alone.
  const float at = reversed(direction) ? 1.0f - t : t;
  if (RectTransform* fill = fillRect.get()) {
    glm::vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
    lo[axis] = reversed(direction) ? at : 0.0f;
    hi[axis] = reversed(direction) ? 1.0f : at;
    if (lo != fill->anchorMin() || hi != fill->anchorMax()) fill->setAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    glm::vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
    lo[axis] = hi[axis] = at;
    if (lo != handle->anchorMin() || hi != handle->anchorMax()) handle->setAnchors(lo, hi);
  }
}

void Slider::setFromPointer(glm::vec2 screenPoint) {
  // Measures against the parent because the handle and fill themselves move with the value.
  RectTransform* track = handleRect ? handleRect->parentRect() : fillRect ? fillRect->parentRect() : nullptr;
  if (!track) return;
  const std::optional<glm::vec2> local = screenPointToLocalPoint(*track, screenPoint);
  const UiRect r = track->rect();
  const int axis = axisOf(direction);
  if (!local || r.size()[axis] <= 0.0f) return;
  // With a track from -100 to 100, a local 50 gives 150 / 200 = 0.75.
  float t = std::clamp(((*local)[axis] - r.min()[axis]) / r.size()[axis], 0.0f, 1.0f);
  if (reversed(direction)) t = 1.0f - t;
  setNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& event) {
  if (interactableInHierarchy()) setFromPointer(event.position);
}

void Slider::OnDrag(PointerEventData& event) {
  if (interactableInHierarchy()) setFromPointer(event.position);
}

}  // namespace engine
