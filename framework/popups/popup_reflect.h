/*
 * Registers the popup base's settings, live state and callable methods on the builder of whichever
 * popup type asks for them; the template body sits in a header so that each such type can
 * instantiate it.
 */
#pragma once
// The popup base's reflected fields, shared by every popup type's Reflect declaration.
#include "framework/popups/popup.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/rect_transform.h"

namespace Quorvane {

template <class T>
void Popup::reflectPopup(engine::TypeBuilder<T>& t) {
  // The casts pick one signature each, since an overloaded name such as Show is ambiguous.
  t.field("canAndroidBackClosePopup", &Popup::canAndroidBackClosePopup)
      .field("animDuration", &Popup::animDuration)
      .field("animType", &Popup::animType)
      .field("animCurve", &Popup::animCurve)
      .field("animContainer", &Popup::animContainer)
      .state("isShowing", &Popup::isShowing)
      .state("posY", &Popup::posY)
      .property("CanAndroidBackClosePopup", &Popup::CanAndroidBackClosePopup)
      .method("Show", static_cast<void (Popup::*)()>(&Popup::Show))
      .method("Hide", static_cast<void (Popup::*)(bool)>(&Popup::Hide))
      .method("HideWithAction", &Popup::HideWithAction);
}

}  // namespace Quorvane
