#pragma once
// The popups' button and chest sounds, played through the SoundManager when the scene has one.

namespace game {

void PlayPopupSound(const char* soundId);

}  // namespace game
