#include "game/obstacles/flow_link.h"

#include <nlohmann/json.hpp>

#include "framework/sound/sound_manager.h"
#include "game/state/game_manager.h"
#include "platform/core/reflect/type_info.h"
#include "platform/core/world.h"

namespace game::flow {

namespace {

GameManager* manager() { return GameManager::Instance(); }

// The run's outcome calls by their reflected names: skipped while the game manager does not offer them.
void callByName(const char* method, const nlohmann::json& args = nlohmann::json::array()) {
  GameManager* gm = manager();
  if (!gm) return;
  const engine::TypeInfo& type = gm->type();
  if (const engine::MethodInfo* m = type.findMethod(method, int(args.size())))
    m->invoke(type.selfOf(gm), args, gm->world().valueContext());
}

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
  if (Quorvane::SoundManager::Exists()) Quorvane::SoundManager::Instance()->Play(id);
}

void CountQuest(int questId) {
  if (GameManager* gm = manager()) gm->IncreaseQuestProgress(questId, 1);
}

void AddCoin(int amount) {
  if (GameManager* gm = manager()) gm->AddCoin(amount, true);
}

void CollectMoney(int amount) {
  callByName("CollectMoney", nlohmann::json::array({amount}));
}

void SwapCamera(const std::string& name) {
  callByName("SwapGameCamera", nlohmann::json::array({name}));
}

void ReachFinish() {
  callByName("PlayerReachFinish");
}

void CollectTreasure() {
  callByName("CollectTreasure");
}

void LevelCleared() {
  callByName("LevelCleared");
}

void LevelFailed() {
  callByName("LevelFailed");
}

}  // namespace game::flow
