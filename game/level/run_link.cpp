/*
 * Forwards each request to one singleton, looked up anew on every call so that no pointer is held
 * between calls. GameManager is tested by its pointer, the other two through Exists.
 */
#include "game/level/run_link.h"

#include "framework/sound/sound_manager.h"
#include "game/player/player_controller.h"
#include "game/state/game_manager.h"

namespace game::run {

void SetEarnedCoin(int multiplier) {
  if (GameManager* gm = GameManager::Instance()) gm->SetEarnedCoin(multiplier);
}

void Vibrate() {
  if (GameManager* gm = GameManager::Instance()) gm->Vibrate();
}

void PlaySound(const std::string& id) {
  if (Quorvane::SoundManager::Exists()) Quorvane::SoundManager::Instance()->Play(id);
}

void DecreaseStickman() {
  if (PlayerController::Exists()) PlayerController::Instance()->DecreaseStickman();
}

}  // namespace game::run
