#pragma once
// How many stickmen a gate side adds or removes, by the stored (0-based) level.

namespace game {

struct GateNumberRange {
  int min;  // inclusive
  int max;  // inclusive
};

GateNumberRange GateNumberRangeForLevel(int level);

}  // namespace game
