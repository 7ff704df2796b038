/*
 * Moves a stored number to the nearer bound and logs it: in 1..5, 9 becomes 5. Expects lo <= hi.
 */
#include "game/state/stored_range.h"

#include <spdlog/spdlog.h>

namespace game::stored {

int IntoRange(const char* what, int value, int lo, int hi) {
  if (value >= lo && value <= hi) return value;
  const int inRange = value < lo ? lo : hi;
  spdlog::warn("[Level] Stored {} {} is outside {}..{}; using {}", what, value, lo, hi, inRange);
  return inRange;
}

}  // namespace game::stored
