#pragma once
// Begin events from overlap passes. Each pass marks the pairs of body slots that overlap now; a pair
// is new when the previous pass did not have it. A pair therefore begins once and not again while it
// stays marked, and a forgotten slot begins afresh when it next overlaps.
#include <cstdint>
#include <vector>

namespace engine {

class ContactTracker {
 public:
  struct Pair {
    std::uint32_t low;
    std::uint32_t high;
  };

  // The pair (a, b) is the pair (b, a); marking a pair twice in a pass counts once.
  void markOverlap(std::uint32_t a, std::uint32_t b);

  // Ends the pass: appends the pairs that are new since the last pass to `began`, lowest first.
  void endPass(std::vector<Pair>& began);

  // Drops every pair of the slot, as if the previous pass had not seen it.
  void forget(std::uint32_t slot);

 private:
  std::vector<std::uint64_t> previous_;  // sorted, unique
  std::vector<std::uint64_t> current_;
};

}  // namespace engine
