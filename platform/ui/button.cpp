/*
 * Turns pointer events into a pressed flag and click calls, and that state into a tint and a
 * scale. The pointer handlers leave the graphic alone: press and release mark the layout stale,
 * and the layout pass then calls applyLook(). OnDisable() resets the tint itself, because the
 * layout pass passes over disabled buttons.
 */
#include "platform/ui/button.h"

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_stamp.h"

namespace engine {

void Button::Reflect(TypeBuilder<Button>& t) {
  t.field("interactable", &Button::interactable_)
      .field("targetGraphic", &Button::targetGraphic)
      .field("normalColor", &Button::normalColor)
      .field("pressedColor", &Button::pressedColor)
      .field("disabledColor", &Button::disabledColor)
      .field("pressedScale", &Button::pressedScale)
      .state("pressed", &Button::pressed_);
}

bool Button::interactableInHierarchy() const { return interactable_ && groupsAllowInteraction(gameObject()); }

Graphic* Button::target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return GetComponent<Graphic>();
}

// Not being interactable wins over being pressed: a button switched off while held shows
// disabledColor at scale 1, although pressed_ stays set.
ButtonLook Button::applyLook(bool groupsInteractable, Graphic* ownGraphic) {
  ButtonLook look;
  if (!interactable_ || !groupsInteractable) {
    look.tint = disabledColor;
  } else if (pressed_) {
    look.tint = pressedColor;
    look.scale = pressedScale;
  } else {
    look.tint = normalColor;
  }
  if (Graphic* g = targetGraphic ? targetGraphic.get() : ownGraphic) g->setTint(look.tint);
  return look;
}

// The tint follows the state at the next layout.
void Button::setInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  markUiLayoutStale();
}

void Button::OnPointerDown(PointerEventData&) {
  pressed_ = interactableInHierarchy();
  markUiLayoutStale();
}

void Button::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  markUiLayoutStale();
}

void Button::OnEnable() { markUiLayoutStale(); }

void Button::OnPointerClick(PointerEventData& event) {
  // Asked again at the click, since a group above may have changed after the press.
  if (!interactableInHierarchy()) return;
  event.used = true;
  onClick.invoke();
}

void Button::OnDisable() {
  pressed_ = false;
  if (Graphic* g = target()) g->setTint(glm::vec4(1.0f));
}

}  // namespace engine
