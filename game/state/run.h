#pragma once
// The one way into the run for the road, the squad and the obstacles: what they read of the
// stored progress, what they tell the flow controller (GameManager), and the run's sound and
// haptic. Stored values that pick content arrive in range (GameManager reads them so). Every call is
// skipped, or answers the value noted, when the scene holds no GameManager (sounds: no
// SoundManager), so that a part runs in a scene of its own.
#include <string>

namespace game::run {

// ---- stored progress ----------------------------------------------------------------------
int Level();             // 0 and up; 0 without a game manager
int LevelStep();         // 1 to 5; 1 without a game manager
int EnvironmentIndex();  // 0 to 3; 0 without a game manager
int LevelMode();         // 0: normal level; else a bonus level
// Difficulty values the obstacles start from; 0 without a game manager.
int BreakableResistance();
int ExplosiveResistance();
int WallResistance();
int SafeResistance();
int BossStamina();
// The squad-size upgrade (the store's default without a game manager) and bullet damage (0).
int Stickman();
int Damage();
bool IsGunUnlocked(int gunIndex);

// ---- the flow -----------------------------------------------------------------------------
// One daily-quest counter (quest_ids.h) up by one.
void CountQuest(int questId);
// A coin reward shown on the currency bar at once.
void AddCoin(int amount);
// A money pickup: the balance changes and the coins fly to the currency bar.
void CollectMoney(int amount);
// The run's reward multiplier (tenths) and the coins it earns.
void SetEarnedCoin(int multiplier);
// The squad's new size, for the HUD and its listeners.
void ReportSquadSize(int size);
void SwapCamera(const std::string& name);
void ReachFinish();
void CollectTreasure();
void LevelCleared();
void LevelFailed();

// ---- sound and haptics --------------------------------------------------------------------
void PlaySound(const std::string& id);
// One heavy haptic pulse, when vibration is switched on.
void Vibrate();

// ---- camera --------------------------------------------------------------------------------
// What shook the view: each kind its own strength and length, all within the camera's bound.
enum class Impact { Break, Blast, Fall };
// A short tremble of the view, when the camera has a shake.
void ShakeCamera(Impact impact);

}  // namespace game::run
