/*
 * Awake hooks OnClick to the Button on the same object and keeps the handle for OnDestroy to
 * unhook it; the listener captures this, so it must not outlive the component.
 */
#include "framework/sound/button_sound.h"

#include "framework/sound/sound_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/button.h"

namespace Quorvane {

void ButtonSound::Reflect(engine::TypeBuilder<ButtonSound>& t) { t.field("soundId", &ButtonSound::soundId); }

void ButtonSound::Awake() {
  engine::Button* button = gameObject().GetComponent<engine::Button>();
  if (!button) return;
  button_ = button;
  listener_ = button->onClick.add([this] { OnClick(); });
}

void ButtonSound::OnDestroy() {
  // The button may have gone first (its object destroyed with everything on it).
  if (engine::Button* button = button_.get()) button->onClick.remove(listener_);
  button_ = nullptr;
}

void ButtonSound::OnClick() {
  // Exists() does the lookup itself and so guards the dereference; without a manager the click is
  // silent.
  if (SoundManager::Exists()) SoundManager::Instance()->Play(soundId);
}

}  // namespace Quorvane
