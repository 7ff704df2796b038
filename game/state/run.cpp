/*
 * Gives the parts of a run free functions for the game's state, so they need not hold or check a
 * GameManager. Each call looks the manager up again and forwards to it; with none, getters answer
 * a fixed default and actions do nothing. Sounds go straight to the SoundManager, and camera shake
 * to a service of the manager's world.
 */
#include "game/state/run.h"

#include "framework/sound/sound_manager.h"
#include "game/state/accessibility.h"
#include "game/state/game_manager.h"
#include "game/state/stored_range.h"
#include "platform/camera/camera_shake.h"
#include "platform/core/world.h"

namespace game::run {

namespace {

GameManager* manager() { return GameManager::Instance(); }

// Takes a pointer to a const getter of GameManager and calls it on the current instance, or gives
// the default when there is none.
template <class Getter>
int fromManager(Getter getter, int withoutManager) {
  GameManager* gm = manager();
  return gm ? (gm->*getter)() : withoutManager;
}

}  // namespace

int Level() { return fromManager(&GameManager::LevelInRange, 0); }
// Without a manager this is the first step and not 0, because steps start at 1.
int LevelStep() { return fromManager(&GameManager::LevelStepInRange, stored::kFirstLevelStep); }
int EnvironmentIndex() { return fromManager(&GameManager::EnvironmentIndexInRange, 0); }
int LevelMode() { return fromManager(&GameManager::LevelMode, 0); }
int BreakableResistance() { return fromManager(&GameManager::BreakableResistance, 0); }
int ExplosiveResistance() { return fromManager(&GameManager::ExplosiveResistance, 0); }
int WallResistance() { return fromManager(&GameManager::WallResistance, 0); }
int SafeResistance() { return fromManager(&GameManager::SafeResistance, 0); }
int BossStamina() { return fromManager(&GameManager::BossStamina, 0); }
// Falls back to the stored key's own default, the same number a manager with an empty store would
// give.
int Stickman() { return fromManager(&GameManager::Stickman, stored::kStickman.fallback); }
int Damage() { return fromManager(&GameManager::Damage, 0); }

bool IsGunUnlocked(int gunIndex) {
  GameManager* gm = manager();
  return gm && gm->IsGunUnlocked(gunIndex);
}

void CountQuest(int questId) {
  if (GameManager* gm = manager()) gm->IncreaseQuestProgress(questId, 1);
}

void AddCoin(int amount) {
  // Passing true refreshes the currency bar at once, whereas CollectMoney hands the bar the old
  // and new balance.
  if (GameManager* gm = manager()) gm->AddCoin(amount, true);
}

void CollectMoney(int amount) {
  if (GameManager* gm = manager()) gm->CollectMoney(amount);
}

void SetEarnedCoin(int multiplier) {
  if (GameManager* gm = manager()) gm->SetEarnedCoin(multiplier);
}

void ReportSquadSize(int size) {
  if (GameManager* gm = manager()) gm->UpdateStickmanNumb(size);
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

void PlaySound(const std::string& id) {
  // Exists is asked first, so a scene without a SoundManager plays nothing.
  if (Quorvane::SoundManager::Exists()) Quorvane::SoundManager::Instance()->Play(id);
}

void Vibrate() {
  if (GameManager* gm = manager()) gm->Vibrate();
}

void ShakeCamera(Impact impact) {
  struct Tremble {
    float strength;  // units
    float seconds;
  };
  // A block giving way barely moves the view; a blast or a giant hitting the road does.
  constexpr Tremble kBreak{0.08f, 0.12f};
  constexpr Tremble kBlast{0.28f, 0.35f};
  constexpr Tremble kFall{0.18f, 0.25f};
  // A player who asked for less motion gets none from impacts.
  if (Accessibility::ReduceMotion()) return;
  GameManager* gm = manager();
  // The shake service is found through the manager's world, so without a manager there is no shake
  // either.
  engine::CameraShake* shake = gm ? gm->world().service<engine::CameraShake>() : nullptr;
  if (!shake) return;
  // Any impact other than Break and Blast gets the kFall values, so a newly added kind would shake
  // by 0.18 for 0.25 seconds.
  const Tremble tremble = impact == Impact::Break ? kBreak : impact == Impact::Blast ? kBlast : kFall;
  shake->Shake(tremble.strength, tremble.seconds);
}

}  // namespace game::run
