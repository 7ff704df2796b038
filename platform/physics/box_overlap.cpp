#include "platform/physics/box_overlap.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Axes this close to parallel (cosine) count as lined up: the boxes' rotations are then the same up
// to rounding, far below what changes a gap.
static constexpr btScalar kLinedUp = btScalar(1) - btScalar(1e-6);

std::optional<bool> alignedBoxesOverlap(const btVector3& coreA, btScalar marginA, const btTransform& poseA,
                                        const btVector3& coreB, btScalar marginB, const btTransform& poseB) {
  const btMatrix3x3& basisA = poseA.getBasis();
  const btMatrix3x3& basisB = poseB.getBasis();
  const btVector3 between = poseB.getOrigin() - poseA.getOrigin();
  btScalar distanceSquared = 0;
  for (int i = 0; i < 3; ++i) {
    const btVector3 axis = basisA.getColumn(i);
    if (std::abs(axis.dot(basisB.getColumn(i))) < kLinedUp) return std::nullopt;
    const btScalar gap = std::max(btScalar(0), std::abs(between.dot(axis)) - (coreA[i] + coreB[i]));
    distanceSquared += gap * gap;
  }
  const btScalar reach = marginA + marginB;
  return distanceSquared <= reach * reach;
}

}  // namespace engine
