/*
 * Runs a popup's show and hide around isShowing, which keeps a repeated call from replaying an
 * animation. Initialize must come before the first show, since sliding panels move to and from the
 * posY it records.
 */
#include "framework/popups/popup.h"

#include <cassert>

#include "framework/popups/popup_animations.h"
#include "framework/popups/popup_manager.h"
#include "framework/popups/popup_reflect.h"
#include "platform/core/game_object.h"

namespace Quorvane {

void Popup::Reflect(engine::TypeBuilder<Popup>& t) { reflectPopup(t); }

void Popup::Initialize() {
  assert(animContainer && "A popup moves and scales its panel: set animContainer in the scene.");
  posY = animContainer->anchoredPosition().y;
}

void Popup::Show(PopupData inData, PopupClosed closed) {
  callback = std::move(closed);
  if (isShowing) return;
  isShowing = true;
  gameObject().SetActive(true);
  playShowAnimation(*this);
  OnShowing(inData);
}

void Popup::Hide(bool cancelled, PopupData outData) {
  if (!isShowing) return;
  // Cleared before the callback runs, so a Hide made from inside it returns at once instead of
  // calling it again.
  isShowing = false;
  if (callback) {
    const PopupClosed closed = callback;  // the callback may show this popup again with a new one
    closed(cancelled, outData);
  }
  playHideAnimation(*this);
  OnHiding();
}

void Popup::OnHiding() {
  if (PopupManager* manager = PopupManager::Instance()) manager->OnPopupHiding(*this);
}

}  // namespace Quorvane
