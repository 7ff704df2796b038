/*
 * Forwards requests from road objects to the game manager and the sound manager. The manager is
 * looked up again on every call, so no pointer is held here that could outlive it. The value
 * getters go through one shared helper, while the actions test the pointer themselves.
 */
#include "game/obstacles/flow_link.h"

#include "framework/sound/sound_manager.h"
#include "game/state/game_manager.h"

namespace game::flow {

namespace {

GameManager* manager() { return GameManager::Instance(); }

// Takes a pointer to a GameManager member function, so the null test is written once for the
// getters below. Callers cannot tell a missing manager from a stored 0.
template <class Getter>
int stored(Getter getter) {
  GameManager* gm = manager();
  return gm ? (gm->*getter)() : 0;
}

}  // namespace

int Level() { return stored(&GameManager::Level); }
int BreakableResistance() { return stored(&GameManager::BreakableResistance); }
int ExplosiveResistance() { return stored(&GameManager::ExplosiveResistance); }
int WallResistance() { return stored(&GameManager::WallResistance); }
int SafeResistance() { return stored(&GameManager::SafeResistance); }
int BossStamina() { return stored(&GameManager::BossStamina); }

void Vibrate() {
  if (GameManager* gm = manager()) gm->Vibrate();
}

void PlaySound(const std::string& id) {
  // Existence is asked first, so Instance is reached only when there is a sound manager to play
  // the id.
  if (Quorvane::SoundManager::Exists()) Quorvane::SoundManager::Instance()->Play(id);
}

void CountQuest(int questId) {
  if (GameManager* gm = manager()) gm->IncreaseQuestProgress(questId, 1);
}

void AddCoin(int amount) {
  if (GameManager* gm = manager()) gm->AddCoin(amount, true);
}

void CollectMoney(int amount) {
  if (GameManager* gm = manager()) gm->CollectMoney(amount);
}

void SwapCamera(const std::string& name) {
  if (GameManager* gm = manager()) gm->SwapGameCamera(name);
}

void ReachFinish() {
  if (GameManager* gm = manager()) gm->PlayerReachFinish();
}

void CollectTreasure() {
  if (GameManager* gm = manager()) gm->CollectTreasure();
}

void LevelCleared() {
  if (GameManager* gm = manager()) gm->LevelCleared();
}

void LevelFailed() {
  if (GameManager* gm = manager()) gm->LevelFailed();
}

}  // namespace game::flow
