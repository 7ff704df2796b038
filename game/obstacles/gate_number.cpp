/*
 * Tests levels in ascending order, so 10 and 30 get {5, 19} between the lower bands.
 */
#include "game/obstacles/gate_number.h"

namespace game {

GateNumberRange GateNumberRangeForLevel(int level) {
  if (level <= 9) return {1, 4};
  if (level == 10) return {5, 19};
  if (level <= 29) return {2, 9};
  if (level == 30) return {5, 19};
  if (level <= 49) return {3, 14};
  return {5, 19};
}

}  // namespace game
