#include "game/obstacles/resistance.h"

#include <cstdint>
#include <limits>
#include <sstream>

#include <fmt/format.h>

#include "platform/core/random.h"

namespace game {

namespace {

int saturate(std::int64_t value) {
  constexpr std::int64_t lo = std::numeric_limits<int>::min();
  constexpr std::int64_t hi = std::numeric_limits<int>::max();
  return int(value < lo ? lo : value > hi ? hi : value);
}

// The shortest text that reads back as the same float: 15 → "15", 12.5 → "12.5".
std::string plainFloat(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

int ScaledResistance(int base, int multiplier) { return saturate(std::int64_t(base) * multiplier); }

int DrawResistance(engine::Random& random, int base, int spanFactor) {
  return random.range(base, saturate(std::int64_t(base) * spanFactor));
}

std::string DecimalText(float value, int decimals) {
  struct Step {
    float divisor;
    const char* suffix;
  };
  static constexpr Step steps[] = {{1e9f, "B"}, {1e6f, "M"}, {1e3f, "K"}};
  for (const Step& step : steps)
    if (value >= step.divisor) return fmt::format("{:.{}f}{}", value / step.divisor, decimals, step.suffix);
  return plainFloat(value);
}

}  // namespace game
