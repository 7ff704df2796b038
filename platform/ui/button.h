#pragma once
// Button: calls its click listeners when the pointer is pressed and released on it while it is
// interactable (its own flag and every canvas group above). While pressed its target graphic is
// tinted with pressedColor and the button and its children shrink to pressedScale; while not
// interactable the target graphic is tinted with disabledColor. The target graphic is the object's
// own graphic unless another is set.
#include <glm/vec4.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/callback_list.h"
#include "platform/ui/pointer_events.h"

namespace engine {

template <class T>
class TypeBuilder;
class Graphic;

// How a button shows its state this frame.
struct ButtonLook {
  glm::vec4 tint{1.0f};
  float scale = 1.0f;
};

class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  static constexpr const char* TypeName = "Button";
  static void Reflect(TypeBuilder<Button>& t);

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  // Its own flag and the canvas groups above.
  bool interactableInHierarchy() const;
  bool pressed() const { return pressed_; }

  // Listeners of clicks; add() returns the handle that remove() takes.
  CallbackList<> onClick;

  // Shows the state on the target graphic and returns the look (the canvas lays it out);
  // `ownGraphic` is the graphic on the button's object, if any.
  ButtonLook applyLook(bool groupsInteractable, Graphic* ownGraphic);

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<Graphic> targetGraphic;
  glm::vec4 normalColor{1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor{0.6f, 0.6f, 0.6f, 0.75f};
  float pressedScale = 0.95f;

 private:
  Graphic* target() const;

  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
