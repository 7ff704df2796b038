#include "game/state/decimal_text.h"

#include <sstream>

#include <fmt/format.h>

namespace game {

namespace {

// The shortest text that reads back as the same float: 15 → "15", 12.5 → "12.5".
std::string plainFloat(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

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
