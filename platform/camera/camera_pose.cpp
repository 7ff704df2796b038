/*
 * Blends two camera poses, mixing position and field of view linearly. The direction comes from
 * the mixed aim points if both poses have one, or else from heading and pitch, which are taken out
 * of each rotation and put back together without roll.
 */
#include "platform/camera/camera_pose.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

struct Aim {
  float heading = 0.0f;  // radians about +Y, 0 looking along +Z
  float pitch = 0.0f;    // radians, positive looking down
};

Aim AimAlong(glm::vec3 direction) {
  direction = glm::normalize(direction);
  // The direction must not have zero length. The clamp keeps rounding from pushing the value past
  // 1, where asin gives NaN.
  return {std::atan2(direction.x, direction.z), std::asin(std::clamp(-direction.y, -1.0f, 1.0f))};
}

Aim AimOf(const glm::quat& rotation) { return AimAlong(rotation * glm::vec3(0.0f, 0.0f, 1.0f)); }

glm::quat RotationOf(const Aim& aim) {
  return glm::angleAxis(aim.heading, glm::vec3(0.0f, 1.0f, 0.0f)) * glm::angleAxis(aim.pitch, glm::vec3(1.0f, 0.0f, 0.0f));
}

}  // namespace

CameraPose blendPoses(const CameraPose& from, const CameraPose& to, float weight) {
  const glm::vec3 position = glm::mix(from.position, to.position, weight);
  const float fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * weight;
  if (from.aim && to.aim) {
    const glm::vec3 aim = glm::mix(*from.aim, *to.aim, weight);
    // An aim point almost at the eye gives no usable direction, so such a blend falls through to
    // the headings and returns no aim.
    if (glm::length(aim - position) > 1e-4f) return {position, RotationOf(AimAlong(aim - position)), fieldOfView, aim};
  }
  const Aim a = AimOf(from.rotation), b = AimOf(to.rotation);
  // Wraps the turn to at most half a circle: from 170 to -170 degrees the difference of -340
  // becomes +20.
  const float turn = std::remainder(b.heading - a.heading, glm::two_pi<float>());
  const Aim between{a.heading + turn * weight, a.pitch + (b.pitch - a.pitch) * weight};
  return {position, RotationOf(between), fieldOfView};
}

}  // namespace engine
