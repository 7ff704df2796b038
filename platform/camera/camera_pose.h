#pragma once
// CameraPose: where a camera stands, where it looks and how wide it sees; what a virtual camera
// asks for and what the brain puts on the scene camera.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct CameraPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60.0f;  // vertical, degrees
};

// The pose `weight` of the way from `from` to `to` (0: from, 1: to); rotation along the shorter arc.
inline CameraPose blendPoses(const CameraPose& from, const CameraPose& to, float weight) {
  return {glm::mix(from.position, to.position, weight), glm::slerp(from.rotation, to.rotation, weight),
          from.fieldOfView + (to.fieldOfView - from.fieldOfView) * weight};
}

}  // namespace engine
