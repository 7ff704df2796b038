#pragma once
// What the level reads of the stored progress and the run, through the game flow controller.
// Stored values outside their ranges are read into range with a warning, so that a damaged or
// edited store never breaks a scene. Without a game manager the fresh-store values apply.
namespace game::progress {

inline constexpr int kFirstLevelStep = 1;
inline constexpr int kLastLevelStep = 5;
inline constexpr int kLastEnvironmentIndex = 3;

// `value` clamped into [lo, hi], with one warning naming `what` when it had to move.
int IntoRange(const char* what, int value, int lo, int hi);

int Level();             // 0 and up
int LevelStep();         // 1 to 5
int EnvironmentIndex();  // 0 to 3
int LevelMode();         // 0: normal level; else a bonus level

}  // namespace game::progress
