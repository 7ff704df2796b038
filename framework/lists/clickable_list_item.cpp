/*
 * Connects a button to the handler set on its list item: Start subscribes to the button, and each
 * click reads Index, Data and the handler as they are then, so refilling an item needs no new
 * subscription.
 */
#include "framework/lists/clickable_list_item.h"

#include <spdlog/spdlog.h>

#include "framework/lists/clickable_list_item_reflect.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace Quorvane {

void ClickableListItem::Reflect(engine::TypeBuilder<ClickableListItem>& t) { reflectClickable(t); }

engine::Button* ClickableListItem::UiButton() {
  if (!uiButton) uiButton = GetComponent<engine::Button>();
  return uiButton.get();
}

void ClickableListItem::Start() {
  engine::Button* button = UiButton();
  if (!button) {
    spdlog::error("[ClickableListItem] The object {} has no Button component to be clicked through.",
                  gameObject().name());
    return;
  }
  // The listener holds a Ref, not a bare `this`, because the button may outlive this item.
  engine::Ref<ClickableListItem> self(this);
  button->onClick.add([self] {
    if (self) self->Click();
  });
}

void ClickableListItem::Click() {
  if (!OnListItemClicked) {
    spdlog::warn("[ClickableListItem] OnListItemClicked has not been set on object {}", gameObject().name());
    return;
  }
  OnListItemClicked(Index, Data);
}

}  // namespace Quorvane
