#pragma once
// Slider: a value between minValue and maxValue (whole numbers if asked), shown by a fill rectangle
// that spans from the start to the value and a handle rectangle that sits at the value, both by
// their anchors along the direction. Pressing or dragging on it sets the value from the pointer's
// place along the handle's parent rectangle (or the fill's). onValueChanged hears every change of
// the value; values set from data or automation are clamped and shown at the next frame's end.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/callback_list.h"
#include "platform/ui/pointer_events.h"

namespace engine {

template <class T>
class TypeBuilder;
class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Component, public PointerDownHandler, public DragHandler {
 public:
  static constexpr const char* TypeName = "Slider";
  static void Reflect(TypeBuilder<Slider>& t);

  float value() const { return value_; }
  // Clamps (and rounds, for whole numbers), then tells the listeners when the value changed.
  void setValue(float value);
  void setValueWithoutNotify(float value);
  float normalizedValue() const;
  void setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * t); }
  bool interactableInHierarchy() const;

  CallbackList<float> onValueChanged;

  void Awake() override { showValue(); }
  void LateUpdate() override { showValue(); }
  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  bool usesDragThreshold() const override { return false; }

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  bool interactable = true;

 private:
  float clampValue(float value) const;
  // Puts the value into the fill's and the handle's anchors.
  void showValue();
  void setFromPointer(glm::vec2 screenPoint);

  float value_ = 0.0f;
};

}  // namespace engine
