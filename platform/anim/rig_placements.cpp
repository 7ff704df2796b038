/*
 * Combines a rest stance with a sampled pose into local part placements, behind a memo of the last
 * eight results. A match on style, sample and rest skips making the pose; a miss overwrites the
 * oldest entry.
 */
#include "platform/anim/rig_placements.h"

#include <cstring>

namespace engine {

namespace {

// Padding bytes could differ between equal values and make memcmp miss. Seven floats are a
// position and a quaternion.
static_assert(sizeof(RigRest) == (kMaxFigureParts * 7 + 1) * sizeof(float), "no padding: compared byte for byte");

bool sameBits(const RigRest& a, const RigRest& b) { return std::memcmp(&a, &b, sizeof(RigRest)) == 0; }

RigPlacements placementsOf(const RigRest& rest, const FigurePose& pose) {
  RigPlacements out{};
  for (std::size_t i = 0; i < kMaxFigureParts; ++i)
    out[i] = {rest.positions[i] + pose[i].offset * rest.offsetScale, UnitRotation(rest.rotations[i] * pose[i].rotation)};
  return out;
}

class PlacementMemo {
 public:
  const RigPlacements& placements(const RigRest& rest, const PoseSample& sample, const MotionStyle& style) {
    // Empty entries never match, since the address of style is not null.
    for (const Entry& e : entries_)
      if (e.style == &style && e.sample == sample && sameBits(e.rest, rest)) return e.placements;
    Entry& e = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    e = {rest, sample, &style, placementsOf(rest, poseOf(sample, style))};
    // Refers into the ring, so a later miss can overwrite it.
    return e.placements;
  }

 private:
  struct Entry {
    RigRest rest;
    PoseSample sample;
    const MotionStyle* style = nullptr;  // none: an empty entry
    RigPlacements placements{};
  };
  std::array<Entry, 8> entries_{};
  std::size_t next_ = 0;
};

}  // namespace

const RigPlacements& rigPlacements(const RigRest& rest, const PoseSample& sample, const MotionStyle& style) {
  static PlacementMemo memo;
  return memo.placements(rest, sample, style);
}

}  // namespace engine
