#pragma once
// CameraPose: where a camera stands, where it looks and how wide it sees; what a virtual camera
// asks for and what the brain puts on the scene camera.
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct CameraPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60.0f;  // vertical, degrees
  std::optional<glm::vec3> aim;  // the point looked at, for a view that keeps a target in sight
};

// The pose `weight` of the way from `from` to `to` (0: from, 1: to). When both poses aim at a point
// the blended view looks at the point between their aims, so a half turn (from behind the squad to
// in front of it) keeps the road and the squad in sight, never swinging through the sky as a
// shortest-arc rotation would. Otherwise its heading turns the shorter way round and its pitch
// moves straight between the two. Views carry no roll; a blended pose has none.
CameraPose blendPoses(const CameraPose& from, const CameraPose& to, float weight);

}  // namespace engine
