#pragma once
// The ranges of the stored progress values that index the game's content. The store may hold
// anything (an old build, an edited file); the owner of a value reads it into range once, with
// a warning, so every reader sees the same value.
namespace game::stored {

inline constexpr int kFirstLevelStep = 1;
inline constexpr int kLastLevelStep = 5;
inline constexpr int kLastEnvironmentIndex = 3;

// `value` clamped into [lo, hi], with one warning naming `what` when it had to move.
int IntoRange(const char* what, int value, int lo, int hi);

}  // namespace game::stored
