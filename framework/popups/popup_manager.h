#pragma once
// PopupManager: the scene's registry of popups by id and the list of open ones, oldest first. Any
// code opens a popup by id; the back key (through the ScreenManager) closes the newest open one
// when that popup allows it. A popup is on the open list once: opening one that is already open
// hands it the new callback and keeps its place. Shows and hides are recorded as engine events.
#include <string>
#include <vector>

#include "framework/popups/popup.h"
#include "framework/singletons/singleton_component.h"

namespace Quorvane {

struct PopupInfo {
  static constexpr const char* TypeName = "PopupInfo";
  static void Reflect(engine::TypeBuilder<PopupInfo>& t);

  std::string popupId;
  engine::Ref<Popup> popup;
};

class PopupManager : public SingletonComponent<PopupManager> {
 public:
  static constexpr const char* TypeName = "PopupManager";
  static void Reflect(engine::TypeBuilder<PopupManager>& t);

  struct OpenPopup {
    std::string id;
    engine::Ref<Popup> popup;
  };

  // Registers, then initialises every registered popup in registry order (without activating it).
  void Awake() override;

  void Show(const std::string& id) { Show(id, {}, nullptr); }
  void Show(const std::string& id, PopupData inData) { Show(id, std::move(inData), nullptr); }
  // An unknown id logs one error; nothing opens and the callback is never called.
  void Show(const std::string& id, PopupData inData, Popup::PopupClosed popupClosed);
  // The back key: true while any popup is open, closing the newest one (cancelled) if it allows it.
  bool CloseActivePopup();
  // Removes the newest entry of `popup` from the open list.
  void OnPopupHiding(Popup& popup);

  const std::vector<OpenPopup>& activePopups() const { return activePopups_; }
  std::vector<std::string> openPopupIds() const;

  std::vector<PopupInfo> popupInfos;

 private:
  Popup* GetPopupById(const std::string& id) const;
  bool isOpen(const Popup& popup) const;

  std::vector<OpenPopup> activePopups_;
};

}  // namespace Quorvane
