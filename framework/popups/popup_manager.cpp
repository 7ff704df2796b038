/*
 * Looks popups up by id and keeps the open ones in a vector whose back is the newest. Show adds
 * the entry before the popup itself is shown. The back key only asks the newest popup to hide; its
 * entry goes when OnPopupHiding is called for it.
 */
#include "framework/popups/popup_manager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"

namespace Quorvane {

void PopupInfo::Reflect(engine::TypeBuilder<PopupInfo>& t) {
  t.field("popupId", &PopupInfo::popupId).field("popup", &PopupInfo::popup);
}

void PopupManager::Reflect(engine::TypeBuilder<PopupManager>& t) {
  t.field("popupInfos", &PopupManager::popupInfos)
      .property("openPopupIds", &PopupManager::openPopupIds)
      .method("Show", static_cast<void (PopupManager::*)(const std::string&)>(&PopupManager::Show))
      .method("CloseActivePopup", &PopupManager::CloseActivePopup);
}

void PopupManager::Awake() {
  SingletonComponent::Awake();
  activePopups_.clear();
  for (const PopupInfo& info : popupInfos)
    if (Popup* popup = info.popup.get()) popup->Initialize();
}

// With duplicate ids the first entry wins, and a match whose reference is empty returns null,
// which Show reports as an unknown id.
Popup* PopupManager::GetPopupById(const std::string& id) const {
  for (const PopupInfo& info : popupInfos)
    if (info.popupId == id) return info.popup.get();
  return nullptr;
}

bool PopupManager::isOpen(const Popup& popup) const {
  auto isThis = [&](const OpenPopup& e) { return e.popup.get() == &popup; };
  return std::any_of(activePopups_.begin(), activePopups_.end(), isThis);
}

void PopupManager::Show(const std::string& id, PopupData inData, Popup::PopupClosed popupClosed) {
  Popup* popup = GetPopupById(id);
  if (!popup) {
    spdlog::error("[PopupController] Popup with id {} does not exist", id);
    return;
  }
  // A popup that is already open gets no second entry or event, yet its Show still runs with the
  // new values.
  if (!isOpen(*popup)) {
    activePopups_.push_back({id, popup});
    world().events().record("popup_shown", id, world().time().frameCount());
  }
  popup->Show(std::move(inData), std::move(popupClosed));
}

bool PopupManager::CloseActivePopup() {
  if (activePopups_.empty()) return false;
  Popup* newest = activePopups_.back().popup.get();
  if (newest && newest->CanAndroidBackClosePopup()) newest->Hide(true);
  // True even when the newest popup refuses to close, so the back key does not navigate the screen
  // beneath it.
  return true;
}

void PopupManager::OnPopupHiding(Popup& popup) {
  auto isThis = [&](const OpenPopup& e) { return e.popup.get() == &popup; };
  auto it = std::find_if(activePopups_.rbegin(), activePopups_.rend(), isThis);
  if (it == activePopups_.rend()) return;
  // Copied because the erase destroys the entry that holds the id.
  const std::string id = it->id;
  activePopups_.erase(std::next(it).base());
  world().events().record("popup_hidden", id, world().time().frameCount());
}

std::vector<std::string> PopupManager::openPopupIds() const {
  std::vector<std::string> ids;
  for (const OpenPopup& e : activePopups_) ids.push_back(e.id);
  return ids;
}

}  // namespace Quorvane
