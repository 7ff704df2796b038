/*
 * Tells whether the groups from an object up to its root allow interaction, and marks the UI
 * layout stale when a group is switched on or off or its interactable flag changes, so that button
 * tints follow.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/layout_stamp.h"

namespace engine {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
  t.field("alpha", &CanvasGroup::alpha_)
      .field("interactable", &CanvasGroup::interactable_)
      .field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
}

void CanvasGroup::setInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  markUiLayoutStale();
}

void CanvasGroup::OnEnable() { markUiLayoutStale(); }

void CanvasGroup::OnDisable() { markUiLayoutStale(); }

bool groupsAllowInteraction(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>();
    // A disabled group has no say, just as in the layout pass.
    if (group && group->enabled() && !group->interactable()) return false;
  }
  return true;
}

}  // namespace engine
