#pragma once
// The answers of the per-sub-step overlap test, kept from one pass to the next for pairs whose bodies
// did not move in between. Whether two bodies overlap depends on their shapes and poses alone, and a
// body's shape never changes, so a pair of which neither body moved since it was tested has the same
// answer it had then. Passes are numbered from 1; a body that moved after pass n counts n as its move.
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class OverlapMemo {
 public:
  // Starts pass `pass`; the answers the previous pass had stay known during it.
  void beginPass(std::uint64_t pass);
  // The pair's answer if it was tested after `lastMove`, the later of its two bodies' moves; an answer
  // recalled is kept for the next pass.
  std::optional<bool> recall(std::uint64_t pairKey, std::uint64_t lastMove);
  // The pair's answer, tested in this pass.
  void remember(std::uint64_t pairKey, bool overlapping);
  // Only the pairs recalled or remembered in this pass are known in the next one.
  void endPass();

 private:
  struct Answer {
    std::uint64_t pairKey;
    std::uint64_t testedIn;  // the pass
    bool overlapping;
  };
  std::uint64_t pass_ = 0;
  std::vector<Answer> known_;  // the previous pass's answers, by pair
  std::vector<Answer> given_;  // this pass's
};

}  // namespace engine
