#pragma once
// The local placements a figure's parts take for a pose: each part's rest placement moved by the
// pose of its slot, offsets scaled to the figure's height. Figures in step that were built alike
// (the copies of one template, all idling from the level's build) take the same placements, so
// the last few made are kept and handed out again.
#include <array>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/anim/pose_sample.h"
#include "platform/core/unit_rotation.h"

namespace engine {

// Where a figure's parts stand at rest, and how much taller than its motions were made for.
// Compared bit for bit: figures that share placements must write exactly the same bits.
struct RigRest {
  std::array<glm::vec3, kMaxFigureParts> positions{};
  std::array<glm::quat, kMaxFigureParts> rotations{};
  float offsetScale = 1.0f;

  RigRest() { rotations.fill(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }
};

struct PartPlacement {
  glm::vec3 position;
  UnitRotation rotation;
};
using RigPlacements = std::array<PartPlacement, kMaxFigureParts>;

// The placements for `sample` (of a figure of `style`) from `rest`; valid until the next call.
const RigPlacements& rigPlacements(const RigRest& rest, const PoseSample& sample, const MotionStyle& style);

}  // namespace engine
