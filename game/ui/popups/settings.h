#pragma once
// Settings, popup "settings": switches for sound effects, music and vibration. They take the stored
// settings when the popup manager starts, and every change by the player is stored at once through
// the SoundManager; opening the popup never writes a setting.
#include "framework/popups/popup.h"

namespace engine {
class Button;
}

namespace Quorvane {
class ToggleSlider;
}

namespace game {

class Settings : public Quorvane::Popup {
 public:
  static constexpr const char* TypeName = "Settings";
  static void Reflect(engine::TypeBuilder<Settings>& t);

  void Initialize() override;
  void OnCloseButtonClicked();

  engine::Ref<Quorvane::ToggleSlider> soundToggle;
  engine::Ref<Quorvane::ToggleSlider> musicToggle;
  engine::Ref<Quorvane::ToggleSlider> vibrateToggle;
  engine::Ref<engine::Button> closeButton;

 private:
  void OnSoundValueChange(bool isOn);
  void OnMusicValueChange(bool isOn);
  void OnVibrateValueChange(bool isOn);
};

}  // namespace game
