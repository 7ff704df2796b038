#pragma once
// VirtualCamera: one view the scene camera can take. It is live while its object is active (the
// game switches views by activating camera objects); the camera brain shows the most recently
// activated one and blends into it with this camera's blend time and curve.
// With a follow target it stands at the target plus `followOffset` (in world axes, or in the
// target's own axes), damped per axis; with a look-at target it turns to face it. Without
// targets it keeps its authored placement. Targets may be given by object path instead, for
// templates that cannot point into the scene: the path is looked up while the reference is none.
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "platform/camera/camera_pose.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace engine {

template <class T>
class TypeBuilder;

class VirtualCamera : public Component {
 public:
  static constexpr const char* TypeName = "VirtualCamera";
  static void Reflect(TypeBuilder<VirtualCamera>& t);

  void OnEnable() override;

  // The pose this camera wants after `dt` more seconds of damping; its own object moves there.
  // The first evaluation after an activation jumps straight to the target.
  CameraPose evaluate(float dt);
  // Larger for a later activation; 0 until the camera was first enabled.
  std::uint64_t activationOrder() const { return activationOrder_; }

  Ref<Transform> follow;
  Ref<Transform> lookAt;
  std::string followPath;
  std::string lookAtPath;
  glm::vec3 followOffset{0.0f, 6.0f, -8.0f};
  bool offsetInTargetSpace = false;
  glm::vec3 lookAtOffset{0.0f};
  // Share of the targets' positions, per world axis, that the follow point and the aim point take
  // (1: one to one; 0.4 on x: the view slides 0.4 m per metre the target moves sideways off the
  // world's centre line, so a wide road stays framed while the target weaves across it).
  glm::vec3 trackShare{1.0f};
  // Seconds each world axis takes to close most of the gap (0: no lag).
  glm::vec3 damping{0.0f};
  float fieldOfView = 60.0f;
  // How the view blends into this camera when it becomes live.
  float blendTime = 1.0f;
  std::string blendCurve = "EaseInOut";

 private:
  void resolveTargets();
  glm::vec3 followPoint(const Transform& target) const;

  std::uint64_t activationOrder_ = 0;
  bool snapNext_ = true;
};

}  // namespace engine
