#pragma once
// The list item base's reflected members, shared by every item type's Reflect declaration.
#include "framework/lists/clickable_list_item.h"
#include "platform/core/reflect/type_builder.h"

namespace Quorvane {

template <class T>
void ClickableListItem::reflectClickable(engine::TypeBuilder<T>& t) {
  t.state("Index", &ClickableListItem::Index).method("Click", &ClickableListItem::Click);
}

}  // namespace Quorvane
