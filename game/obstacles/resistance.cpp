/*
 * Multiplies a stored base value in 64 bits, where two ints cannot overflow, then clamps the
 * product back to int.
 */
#include "game/obstacles/resistance.h"

#include <cstdint>
#include <limits>

#include "platform/core/random.h"

namespace game {

namespace {

int saturate(std::int64_t value) {
  constexpr std::int64_t lo = std::numeric_limits<int>::min();
  constexpr std::int64_t hi = std::numeric_limits<int>::max();
  return int(value < lo ? lo : value > hi ? hi : value);
}

}  // namespace

int ScaledResistance(int base, int multiplier) { return saturate(std::int64_t(base) * multiplier); }

int DrawResistance(engine::Random& random, int base, int spanFactor) {
  // Base 10 with factor 2 draws from 10 to 19.
  return random.range(base, saturate(std::int64_t(base) * spanFactor));
}

}  // namespace game
