/*
 * Finds newly begun pairs by walking this pass's sorted keys alongside the previous pass's, so
 * both lists must be in order; forget only erases, which keeps that order.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>

#include "platform/physics/slot_pair.h"

namespace engine {

void ContactTracker::markOverlap(std::uint32_t a, std::uint32_t b) {
  if (a != b) current_.push_back(slotPairKey(a, b));
}

void ContactTracker::endPass(std::vector<Pair>& began) {
  std::sort(current_.begin(), current_.end());
  current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
  auto previous = previous_.begin();
  for (std::uint64_t key : current_) {
    while (previous != previous_.end() && *previous < key) ++previous;
    // With previous keys 3 and 7 and current keys 3 and 5, the walk stops at 7, so only 5 is new.
    if (previous == previous_.end() || *previous != key)
      began.push_back({std::uint32_t(key >> 32), std::uint32_t(key)});
  }
  previous_.swap(current_);
  current_.clear();
}

void ContactTracker::forget(std::uint32_t slot) {
  std::erase_if(previous_, [slot](std::uint64_t key) {
    return std::uint32_t(key >> 32) == slot || std::uint32_t(key) == slot;
  });
}

}  // namespace engine
