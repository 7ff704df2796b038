#pragma once
// Settings, popup "settings": switches for sound effects, music and vibration, and the
// accessibility settings (reduce motion, the colour-blind-safe palette, the text size step). They
// take the stored settings when the popup manager starts, and every change by the player is stored
// at once (sound through the SoundManager, the rest through accessibility_settings.h); opening the
// popup never writes a setting. The text size and reduce motion apply at once; a new palette
// rebuilds the scene when the popup closes, so the gates and lanes in view take its colours.
#include "framework/popups/popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quorvane {
class ToggleSlider;
}

namespace game {

class Settings : public Quorvane::Popup {
 public:
  static constexpr const char* TypeName = "Settings";
  static void Reflect(engine::TypeBuilder<Settings>& t);

  void Initialize() override;
  void OnShowing(const Quorvane::PopupData& inData) override;
  void OnHiding() override;
  void OnCloseButtonClicked();
  // The next text size (100 % → 125 % → 150 % → 100 %), stored and shown at once.
  void OnTextSizeButtonClicked();

  engine::Ref<Quorvane::ToggleSlider> soundToggle;
  engine::Ref<Quorvane::ToggleSlider> musicToggle;
  engine::Ref<Quorvane::ToggleSlider> vibrateToggle;
  engine::Ref<Quorvane::ToggleSlider> reduceMotionToggle;
  engine::Ref<Quorvane::ToggleSlider> paletteToggle;
  engine::Ref<engine::Button> textSizeButton;
  engine::Ref<engine::Text> textSizeLabel;
  engine::Ref<engine::Button> closeButton;

 private:
  void OnSoundValueChange(bool isOn);
  void OnMusicValueChange(bool isOn);
  void OnVibrateValueChange(bool isOn);
  void ShowTextSize();

  int paletteAtShow_ = 0;
};

}  // namespace game
