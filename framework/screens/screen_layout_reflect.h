#pragma once
// The screen base's reflected fields, shared by every screen type's Reflect declaration.
#include "framework/screens/screen_layout.h"
#include "platform/core/reflect/type_builder.h"

namespace Quorvane {

template <class T>
void ScreenLayout::reflectScreen(engine::TypeBuilder<T>& t) {
  t.field("id", &ScreenLayout::id)
      .field("immediateBack", &ScreenLayout::immediateBack)
      .field("showTransition", &ScreenLayout::showTransition)
      .field("hideTransition", &ScreenLayout::hideTransition)
      .property("Id", &ScreenLayout::Id)
      .property("ImmediateBack", &ScreenLayout::ImmediateBack);
}

}  // namespace Quorvane
