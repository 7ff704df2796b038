#pragma once
// ToggleSlider: an on/off switch drawn as a handle at the left (off) or right (on) end of a slide
// area. The finger's side decides the value (at once, or at release when the handle follows the
// finger); the handle slides to its end, eased out, while its colour and the two labels follow its
// position. Every applied value is told to OnValueChanged, also an unchanged one. On its first
// frame the switch applies defaultIsOn, unless code applied a value before.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "framework/ui_animation/ui_element.h"
#include "platform/core/callback_list.h"
#include "platform/ui/pointer_events.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

namespace Quorvane {

class ToggleSlider : public UIElement,
                     public engine::PointerDownHandler,
                     public engine::DragHandler,
                     public engine::PointerUpHandler {
 public:
  static constexpr const char* TypeName = "ToggleSlider";
  static void Reflect(engine::TypeBuilder<ToggleSlider>& t);

  void Start() override;
  // While pressed or sliding, the display follows the handle.
  void Update() override;

  void SetToggle(bool on, bool animate);
  void Toggle() { SetToggle(!IsOn(), true); }
  bool IsOn() const { return isOn_; }
  // Changes the value only: no listeners, no handle, no display.
  void SetIsOn(bool on) { isOn_ = on; }
  engine::CallbackList<bool>& OnValueChanged() { return onValueChanged_; }

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;

  bool defaultIsOn = true;
  engine::Ref<engine::RectTransform> handle;
  engine::Ref<engine::RectTransform> handleSlideArea;
  float handleAnimSpeed = 0;
  bool handleFollowsMouse = false;
  engine::Ref<engine::Graphic> handleColorGraphic;
  glm::vec4 handleOnColor{1.0f};
  glm::vec4 handleOffColor{1.0f};
  engine::Ref<engine::Text> textON;
  engine::Ref<engine::Text> textOFF;
  bool isHandleMoving = false;
  bool isHandleAnimating = false;

 private:
  void UpdateHandlePosition(glm::vec2 screenPosition, bool dragEnded);
  void SetUI(float t);
  float slideWidth() const;
  // 0 with the handle at the off end, 1 at the on end.
  float handleT() const;

  bool isOn_ = false;
  bool toggleApplied_ = false;
  engine::CallbackList<bool> onValueChanged_;
};

// On the handle: takes the drags that start on it, so that they end there.
class ToggleSliderHandle : public engine::Component,
                           public engine::BeginDragHandler,
                           public engine::DragHandler,
                           public engine::EndDragHandler {
 public:
  static constexpr const char* TypeName = "ToggleSliderHandle";
  static void Reflect(engine::TypeBuilder<ToggleSliderHandle>& t) {}

  void OnBeginDrag(engine::PointerEventData&) override {}
  void OnDrag(engine::PointerEventData&) override {}
  void OnEndDrag(engine::PointerEventData&) override {}
};

}  // namespace Quorvane
