#include "game/state/run.h"
#include "game/ui/popups/settings.h"

#include "framework/popups/popup_reflect.h"
#include "framework/sound/sound_manager.h"
#include "framework/toggle/toggle_slider.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/button.h"

namespace game {

using Quorvane::SoundManager;

void Settings::Reflect(engine::TypeBuilder<Settings>& t) {
  reflectPopup(t);
  t.field("soundToggle", &Settings::soundToggle)
      .field("musicToggle", &Settings::musicToggle)
      .field("vibrateToggle", &Settings::vibrateToggle)
      .field("closeButton", &Settings::closeButton)
      .method("OnCloseButtonClicked", &Settings::OnCloseButtonClicked);
}

void Settings::Initialize() {
  Popup::Initialize();
  const SoundManager* sound = SoundManager::Instance();
  if (soundToggle) soundToggle->SetToggle(sound ? sound->IsSoundOn() : true, false);
  if (musicToggle) musicToggle->SetToggle(sound ? sound->IsMusicOn() : false, false);
  if (vibrateToggle) vibrateToggle->SetToggle(sound ? sound->IsVibrateOn() : true, false);
  if (soundToggle) soundToggle->OnValueChanged().add([this](bool on) { OnSoundValueChange(on); });
  if (musicToggle) musicToggle->OnValueChanged().add([this](bool on) { OnMusicValueChange(on); });
  if (vibrateToggle) vibrateToggle->OnValueChanged().add([this](bool on) { OnVibrateValueChange(on); });
  if (closeButton) closeButton->onClick.add([this] { OnCloseButtonClicked(); });
}

void Settings::OnCloseButtonClicked() {
  run::PlaySound("click");
  Hide(false);
}

void Settings::OnSoundValueChange(bool isOn) {
  if (SoundManager* sound = SoundManager::Instance()) sound->SetSoundTypeOnOff(Quorvane::SoundType::SoundEffect, isOn);
}

void Settings::OnMusicValueChange(bool isOn) {
  if (SoundManager* sound = SoundManager::Instance()) sound->SetSoundTypeOnOff(Quorvane::SoundType::Music, isOn);
}

void Settings::OnVibrateValueChange(bool isOn) {
  if (SoundManager* sound = SoundManager::Instance()) sound->SwitchVibrateSetting(isOn);
}

}  // namespace game
