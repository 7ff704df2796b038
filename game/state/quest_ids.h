#pragma once
// The daily-quest counters the run feeds (GameManager's quest storage keeps them by these ids).
namespace game::quest {

inline constexpr int kStickmanPickedUp = 1;
inline constexpr int kGiantDefeated = 2;
inline constexpr int kBreakableDestroyed = 3;
inline constexpr int kExplosiveDestroyed = 4;
inline constexpr int kSafeOpened = 5;
inline constexpr int kMoneyCollected = 6;
inline constexpr int kLevelCleared = 7;
inline constexpr int kWallDestroyed = 8;
inline constexpr int kTreasureCollected = 9;

}  // namespace game::quest
