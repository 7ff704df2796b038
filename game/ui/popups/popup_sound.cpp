#include "game/ui/popups/popup_sound.h"

#include "framework/sound/sound_manager.h"

namespace game {

// Checks for a manager before asking for its instance, so a scene without one stays silent.
void PlayPopupSound(const char* soundId) {
  if (Quorvane::SoundManager::Exists()) Quorvane::SoundManager::Instance()->Play(soundId);
}

}  // namespace game
