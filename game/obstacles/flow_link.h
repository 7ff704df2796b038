#pragma once
// What road objects ask of the game flow (GameManager) and the sound player. Each call is skipped
// when its manager is missing from the scene.
#include <string>

namespace game::flow {

// The stored values road objects read; 0 without a game manager.
int Level();
int BreakableResistance();
int ExplosiveResistance();
int WallResistance();
int SafeResistance();
int BossStamina();

void Vibrate();
void PlaySound(const std::string& id);
void CountQuest(int questId);
void AddCoin(int amount);
void CollectMoney(int amount);
void SwapCamera(const std::string& name);
void ReachFinish();
void CollectTreasure();
void LevelCleared();
void LevelFailed();

}  // namespace game::flow
