/*
 * Works out where a camera stands and looks, and moves its own object there. OnEnable() takes the
 * next activation number, asks for a snap and reports to the brain. evaluate() then finds the
 * targets, damps the position towards the follow point and turns to the aim point. The damped
 * position is kept in the object's transform, so each evaluation continues from the last.
 */
#include "platform/camera/virtual_camera.h"

#include <cmath>

#include "platform/camera/camera_brain.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"

namespace engine {

namespace {

// Shared by all cameras and raised before use, so the first activation gets 1 and 0 is left for
// cameras never enabled.
std::uint64_t nextActivationOrder = 0;

// Moves `from` towards `to` by the share of the gap that `dt` closes under exponential damping.
float damp(float from, float to, float seconds, float dt) {
  // Returns early to avoid dividing by zero.
  if (seconds <= 0.0f) return to;
  // With seconds = 1, a dt of 1 closes about 63% of the gap. For a still target, two steps of 0.5
  // end at the same place.
  return from + (to - from) * (1.0f - std::exp(-dt / seconds));
}

void resolvePath(World& world, Ref<Transform>& target, const std::string& path) {
  // A path that finds nothing leaves the target empty, so the lookup is repeated at the next
  // evaluation.
  if (target || path.empty()) return;
  if (GameObject* found = world.Find(path)) target = &found->transform();
}

}  // namespace

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& t) {
  t.field("follow", &VirtualCamera::follow)
      .field("lookAt", &VirtualCamera::lookAt)
      .field("followPath", &VirtualCamera::followPath)
      .field("lookAtPath", &VirtualCamera::lookAtPath)
      .field("followOffset", &VirtualCamera::followOffset)
      .field("offsetInTargetSpace", &VirtualCamera::offsetInTargetSpace)
      .field("lookAtOffset", &VirtualCamera::lookAtOffset)
      .field("trackShare", &VirtualCamera::trackShare)
      .field("damping", &VirtualCamera::damping)
      .field("fieldOfView", &VirtualCamera::fieldOfView)
      .field("blendTime", &VirtualCamera::blendTime)
      .field("blendCurve", &VirtualCamera::blendCurve);
}

void VirtualCamera::OnEnable() {
  activationOrder_ = ++nextActivationOrder;
  snapNext_ = true;
  if (CameraBrain* brain = world().service<CameraBrain>()) brain->noteActivated(*this);
}

glm::vec3 VirtualCamera::followPoint(const Transform& target) const {
  // The share scales only the target's position, not the offset: a target at x = 10 with share 0.4
  // and offset 1 gives x = 5 in world axes.
  return target.position() * trackShare + (offsetInTargetSpace ? target.rotation() * followOffset : followOffset);
}

void VirtualCamera::resolveTargets() {
  resolvePath(world(), follow, followPath);
  resolvePath(world(), lookAt, lookAtPath);
}

CameraPose VirtualCamera::evaluate(float dt) {
  resolveTargets();
  Transform& self = transform();
  if (const Transform* target = follow.get()) {
    const glm::vec3 goal = followPoint(*target);
    glm::vec3 at = self.position();
    // Starting at the goal leaves no gap, so the damping below changes nothing.
    if (snapNext_) at = goal;
    for (int axis = 0; axis < 3; ++axis) at[axis] = damp(at[axis], goal[axis], damping[axis], dt);
    self.setPosition(at);
  }
  snapNext_ = false;
  std::optional<glm::vec3> aimPoint;
  if (const Transform* aim = lookAt.get()) {
    aimPoint = aim->position() * trackShare + lookAtOffset;
    // Comes after the move, so the camera turns from its new position.
    self.lookAt(*aimPoint);
  }
  return {self.position(), self.rotation(), fieldOfView, aimPoint};
}

}  // namespace engine
