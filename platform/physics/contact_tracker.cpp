#include "platform/physics/contact_tracker.h"

#include <algorithm>

namespace engine {

static std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
  const auto [low, high] = std::minmax(a, b);
  return (std::uint64_t(low) << 32) | high;
}

void ContactTracker::markOverlap(std::uint32_t a, std::uint32_t b) {
  if (a != b) m_current.push_back(pairKey(a, b));
}

void ContactTracker::endPass(std::vector<Pair>& began) {
  std::sort(m_current.begin(), m_current.end());
  m_current.erase(std::unique(m_current.begin(), m_current.end()), m_current.end());
  auto previous = m_previous.begin();
  for (std::uint64_t key : m_current) {
    while (previous != m_previous.end() && *previous < key) ++previous;
    if (previous == m_previous.end() || *previous != key)
      began.push_back({std::uint32_t(key >> 32), std::uint32_t(key)});
  }
  m_previous.swap(m_current);
  m_current.clear();
}

void ContactTracker::forget(std::uint32_t slot) {
  std::erase_if(m_previous, [slot](std::uint64_t key) {
    return std::uint32_t(key >> 32) == slot || std::uint32_t(key) == slot;
  });
}

}  // namespace engine
