/*
 * Connects a button to the ScreenManager: a click calls Back, and the manager's switching event
 * drives the fade of the button's alpha. The subscription lasts from Start to OnDestroy.
 */
#include "framework/screens/screen_back_button.h"

#include <cassert>

#include "framework/screens/screen_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"

namespace Quorvane {

void ScreenBackButton::Reflect(engine::TypeBuilder<ScreenBackButton>& t) {
  t.field("fadeDuration", &ScreenBackButton::fadeDuration);
}

void ScreenBackButton::Start() {
  engine::Button* button = GetComponent<engine::Button>();
  assert(button && "A ScreenBackButton sits on a Button.");
  button->onClick.add([] {
    if (ScreenManager* manager = ScreenManager::Instance()) manager->Back();
  });
  // The manager's first show of the home screen raises no switching event, so the faded-out state
  // has to be set here.
  CG()->setAlpha(0.0f);
  manager_ = ScreenManager::Instance();
  if (manager_)
    switching_ = manager_->OnSwitchingScreens.add(
        [this](const std::string& from, const std::string& to) { onSwitchingScreens(from, to); });
}

void ScreenBackButton::OnDestroy() {
  // The callback captures this, so it must not outlive the component.
  if (manager_) manager_->OnSwitchingScreens.remove(switching_);
}

// A switch between two screens other than home matches neither branch and leaves the alpha alone.
void ScreenBackButton::onSwitchingScreens(const std::string& from, const std::string& to) {
  const std::string& home = manager_->HomeScreenId();
  if (to == home) fade(1.0f, 0.0f);
  else if (from == home) fade(0.0f, 1.0f);
}

void ScreenBackButton::fade(float from, float to) {
  UIAnimation& a = UIAnimation::Alpha(gameObject(), from, to, fadeDuration);
  a.style = UIAnimation::Style::EaseOut;
  a.startOnFirstFrame = true;
  a.Play();
}

}  // namespace Quorvane
