/*
 * Carries test answers from pass to pass by swapping two lists: recall does a binary search in the
 * sorted one, while the other fills in any order and is sorted once in endPass.
 */
#include "platform/physics/overlap_memo.h"

#include <algorithm>

namespace engine {

void OverlapMemo::beginPass(std::uint64_t pass) {
  pass_ = pass;
  given_.clear();
}

std::optional<bool> OverlapMemo::recall(std::uint64_t pairKey, std::uint64_t lastMove) {
  const auto it = std::lower_bound(known_.begin(), known_.end(), pairKey,
                                   [](const Answer& a, std::uint64_t key) { return a.pairKey < key; });
  // An answer from pass 5 is stale if the last move is also 5, as that move came after the test.
  if (it == known_.end() || it->pairKey != pairKey || it->testedIn <= lastMove) return std::nullopt;
  given_.push_back(*it);
  return it->overlapping;
}

void OverlapMemo::remember(std::uint64_t pairKey, bool overlapping) {
  given_.push_back({pairKey, pass_, overlapping});
}

void OverlapMemo::endPass() {
  std::sort(given_.begin(), given_.end(), [](const Answer& a, const Answer& b) { return a.pairKey < b.pairKey; });
  known_.swap(given_);
  given_.clear();
}

}  // namespace engine
