#pragma once
// One key for a pair of body slots, the same whichever way round they are given.
#include <algorithm>
#include <cstdint>

namespace engine {

inline std::uint64_t slotPairKey(std::uint32_t a, std::uint32_t b) {
  const auto [low, high] = std::minmax(a, b);
  return (std::uint64_t(low) << 32) | high;
}

}  // namespace engine
