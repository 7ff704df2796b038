#pragma once
// Whether two boxes whose axes line up overlap, as the physics library sees a box: a core box grown
// by a margin on every side (so its edges and corners are rounded). They overlap when their cores
// are no further apart than their margins together; with the axes lined up that distance is read
// off the gaps along the three axes, where a GJK run would iterate towards it. The squad's box
// against the road's, a gate's or a wall's is such a pair. For the physics backend's .cpp files only.
#include <optional>

#include <LinearMath/btTransform.h>

namespace engine {

// nullopt when the boxes' axes do not line up (up to their signs), for a general test to answer.
std::optional<bool> alignedBoxesOverlap(const btVector3& coreA, btScalar marginA, const btTransform& poseA,
                                        const btVector3& coreB, btScalar marginB, const btTransform& poseB);

}  // namespace engine
