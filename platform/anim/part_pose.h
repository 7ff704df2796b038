#pragma once
// PartPose: how far one body part is moved and turned from its rest placement (in its parent's
// space), the unit procedural motions produce and the rig applies.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct PartPose {
  glm::vec3 offset{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// A rotation from Euler angles in degrees (x pitch, y yaw, z roll).
inline glm::quat eulerDegrees(float x, float y, float z) { return glm::quat(glm::radians(glm::vec3(x, y, z))); }

// A part moved by `offset` and turned by Euler angles in degrees.
inline PartPose partPose(glm::vec3 offset, float x, float y, float z) { return {offset, eulerDegrees(x, y, z)}; }
inline PartPose partTurn(float x, float y, float z) { return {glm::vec3(0.0f), eulerDegrees(x, y, z)}; }

// `weight` of the way from `from` to `to`.
inline PartPose mixPoses(const PartPose& from, const PartPose& to, float weight) {
  return {glm::mix(from.offset, to.offset, weight), glm::slerp(from.rotation, to.rotation, weight)};
}

}  // namespace engine
