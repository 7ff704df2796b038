#pragma once
// Stored values are 32-bit: sums past the limits stay at the limit instead of overflowing.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

inline std::int32_t saturatingAdd(std::int32_t a, std::int64_t b) {
  const std::int64_t sum = std::int64_t(a) + b;
  return std::int32_t(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}

}  // namespace game
