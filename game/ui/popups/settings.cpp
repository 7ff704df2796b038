/*
 * Connects the switches and buttons of the popup to the stored sound and accessibility settings.
 * Initialize sets the controls from the stored values and then adds the listeners, which pass each
 * change on to the SoundManager or the accessibility functions. The palette takes a second step:
 * OnShowing notes the one in force, and OnHiding compares it with the current one to decide
 * whether to reload the scene.
 */
#include "game/state/run.h"
#include "game/ui/popups/settings.h"

#include <string>

#include <spdlog/spdlog.h>

#include "framework/popups/popup_reflect.h"
#include "framework/scene_loader/scene_loader.h"
#include "framework/sound/sound_manager.h"
#include "framework/toggle/toggle_slider.h"
#include "game/state/accessibility.h"
#include "game/state/accessibility_settings.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

using Quorvane::SoundManager;

void Settings::Reflect(engine::TypeBuilder<Settings>& t) {
  reflectPopup(t);
  t.field("soundToggle", &Settings::soundToggle)
      .field("musicToggle", &Settings::musicToggle)
      .field("vibrateToggle", &Settings::vibrateToggle)
      .field("reduceMotionToggle", &Settings::reduceMotionToggle)
      .field("paletteToggle", &Settings::paletteToggle)
      .field("textSizeButton", &Settings::textSizeButton)
      .field("textSizeLabel", &Settings::textSizeLabel)
      .field("closeButton", &Settings::closeButton)
      .method("OnCloseButtonClicked", &Settings::OnCloseButtonClicked)
      .method("OnTextSizeButtonClicked", &Settings::OnTextSizeButtonClicked);
}

void Settings::Initialize() {
  Popup::Initialize();
  const SoundManager* sound = SoundManager::Instance();
  // Without a SoundManager the switches still get a position: sound and vibration on, music off.
  // Moving them then stores nothing, since the handlers find no manager either.
  if (soundToggle) soundToggle->SetToggle(sound ? sound->IsSoundOn() : true, false);
  if (musicToggle) musicToggle->SetToggle(sound ? sound->IsMusicOn() : false, false);
  if (vibrateToggle) vibrateToggle->SetToggle(sound ? sound->IsVibrateOn() : true, false);
  if (reduceMotionToggle) reduceMotionToggle->SetToggle(Accessibility::ReduceMotion(), false);
  if (paletteToggle) paletteToggle->SetToggle(Accessibility::Palette() == ColorPalette::ColorBlindSafe, false);
  ShowTextSize();
  // The listeners come after the values are set, so filling in the switches cannot be taken for a
  // change by the player.
  if (soundToggle) soundToggle->OnValueChanged().add([this](bool on) { OnSoundValueChange(on); });
  if (musicToggle) musicToggle->OnValueChanged().add([this](bool on) { OnMusicValueChange(on); });
  if (vibrateToggle) vibrateToggle->OnValueChanged().add([this](bool on) { OnVibrateValueChange(on); });
  if (reduceMotionToggle)
    reduceMotionToggle->OnValueChanged().add([this](bool on) { accessibility::SetReduceMotion(world(), on); });
  if (paletteToggle)
    paletteToggle->OnValueChanged().add([this](bool on) {
      accessibility::SetPalette(world(), on ? ColorPalette::ColorBlindSafe : ColorPalette::Standard);
    });
  // Initialize must run once per popup: a second run would add this listener again, and one click
  // would take the text size from 100 straight to 150 percent.
  if (textSizeButton) textSizeButton->onClick.add([this] { OnTextSizeButtonClicked(); });
  if (closeButton) closeButton->onClick.add([this] { OnCloseButtonClicked(); });
}

void Settings::OnShowing(const Quorvane::PopupData&) { paletteAtShow_ = int(Accessibility::Palette()); }

void Settings::OnHiding() {
  Popup::OnHiding();
  // The palettes at show and at close are compared, not the flips in between: switching the
  // palette on and off again causes no reload.
  if (int(Accessibility::Palette()) == paletteAtShow_) return;
  if (Quorvane::SceneLoader* loader = Quorvane::SceneLoader::Instance())
    loader->ReloadScene();
  else
    spdlog::warn("[Settings] There is no SceneLoader: the new palette shows from the next level");
}

void Settings::OnCloseButtonClicked() {
  run::PlaySound("click");
  Hide(false);
}

void Settings::OnTextSizeButtonClicked() {
  run::PlaySound("click");
  // The next step is worked out from the stored size, and the label reads the stored size back, so
  // it must be refreshed after this call.
  accessibility::SetTextSize(world(), accessibility::NextTextSize(Accessibility::TextSizePercent()));
  ShowTextSize();
}

void Settings::ShowTextSize() {
  if (textSizeLabel) textSizeLabel->setText(std::to_string(Accessibility::TextSizePercent()) + "%");
}

void Settings::OnSoundValueChange(bool isOn) {
  // The manager is looked up at each change and not kept from Initialize, so no pointer can
  // outlive it.
  if (SoundManager* sound = SoundManager::Instance()) sound->SetSoundTypeOnOff(Quorvane::SoundType::SoundEffect, isOn);
}

void Settings::OnMusicValueChange(bool isOn) {
  if (SoundManager* sound = SoundManager::Instance()) sound->SetSoundTypeOnOff(Quorvane::SoundType::Music, isOn);
}

void Settings::OnVibrateValueChange(bool isOn) {
  if (SoundManager* sound = SoundManager::Instance()) sound->SwitchVibrateSetting(isOn);
}

}  // namespace game
