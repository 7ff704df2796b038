#pragma once
// A UI world with a popup manager and popups registered under ids, each popup an inactive object
// over the canvas with its inner panel as the animated container.
#include <string>
#include <vector>

#include "framework/popups/popup_manager.h"
#include "platform/core/game_object.h"
#include "tests/framework/ui_animation/framework_ui_world.h"

namespace fwtest {

struct PopupSetup {
  std::string id;
  Quorvane::Popup::AnimType animType = Quorvane::Popup::AnimType::Fade;
  bool canBackClose = true;
  float animDuration = 0.25f;
  glm::vec2 panelSize{600.0f, 800.0f};
};

class PopupWorld : public FrameworkUiWorld {
 protected:
  // Builds the popups and a manager holding them; the manager initialises them on creation.
  void makePopups(const std::vector<PopupSetup>& setups) {
    engine::GameObject* holder = world.CreateObject("PopupManager");
    holder->SetActive(false);
    popups = holder->AddComponent<Quorvane::PopupManager>();
    for (const PopupSetup& setup : setups) {
      engine::RectTransform* root = addFullRect(setup.id);
      root->gameObject().SetActive(false);
      auto* popup = root->gameObject().AddComponent<Quorvane::Popup>();
      popup->animType = setup.animType;
      popup->canAndroidBackClosePopup = setup.canBackClose;
      popup->animDuration = setup.animDuration;
      popup->animContainer = addRect("Panel", setup.panelSize, &root->gameObject());
      popups->popupInfos.push_back({setup.id, popup});
    }
    holder->SetActive(true);
    step();
  }
  Quorvane::Popup& popup(std::size_t i) { return *popups->popupInfos[i].popup; }
  engine::RectTransform& panel(std::size_t i) { return *popup(i).animContainer; }
  std::vector<std::string> openIds() const { return popups->openPopupIds(); }

  Quorvane::PopupManager* popups = nullptr;
};

}  // namespace fwtest
