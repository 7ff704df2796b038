#pragma once
// ScreenBackButton: a button that goes back one screen and fades out while the home screen is
// current (in when leaving it, out when returning). Only its alpha changes: it stays clickable.
#include "framework/ui_animation/ui_element.h"
#include "platform/core/callback_list.h"

namespace Quorvane {

class ScreenManager;

class ScreenBackButton : public UIElement {
 public:
  static constexpr const char* TypeName = "ScreenBackButton";
  static void Reflect(engine::TypeBuilder<ScreenBackButton>& t);

  void Start() override;
  void OnDestroy() override;

  float fadeDuration = 0.5f;

 private:
  void onSwitchingScreens(const std::string& from, const std::string& to);
  void fade(float from, float to);

  engine::Ref<ScreenManager> manager_;
  engine::CallbackHandle switching_;
};

}  // namespace Quorvane
