#pragma once
// CameraBrain: sits on the object with the SceneCamera and drives it from the virtual cameras.
// In LateUpdate it picks the live camera, the most recently activated of the active ones; when
// that changes it blends position, rotation and field of view from the previous camera to the
// new one over the new camera's blend time and curve, then follows the live camera. With no
// active camera the view stays where it is. The brain offers itself as a world service so that
// cameras can report their activation. A blend limit (for players who ask for less motion) shortens
// every blend that starts afterwards to at most that many seconds; 0 cuts.
#include <optional>
#include <string>
#include <vector>

#include "platform/camera/blend_curve.h"
#include "platform/camera/camera_pose.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {

template <class T>
class TypeBuilder;
class SceneCamera;
class VirtualCamera;

class CameraBrain : public Component {
 public:
  static constexpr const char* TypeName = "CameraBrain";
  static void Reflect(TypeBuilder<CameraBrain>& t);

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // Called by a camera whenever it is enabled; the brain remembers it from then on.
  void noteActivated(VirtualCamera& camera);
  VirtualCamera* liveCamera() const;
  // The name of the live camera's object, or "" when none is live.
  std::string LiveCamera() const;
  bool IsBlending() const { return blending_; }
  // None: blends take their cameras' times. Negative or NaN limits read as 0.
  void setBlendLimit(std::optional<float> seconds);

 private:
  VirtualCamera* pickLive();
  void switchTo(VirtualCamera* next);
  CameraPose currentPose() const;
  void apply(const CameraPose& pose);

  Ref<SceneCamera> eye_;
  std::vector<Ref<VirtualCamera>> cameras_;
  Ref<VirtualCamera> live_;
  bool posed_ = false;  // the eye has been placed by a camera at least once
  // The point the eye was last aimed at, if any: a blend interrupted mid-way starts again from it,
  // so the next blend keeps its aim instead of turning by heading and pitch through the sky.
  std::optional<glm::vec3> shownAim_;
  bool blending_ = false;
  Ref<VirtualCamera> blendFrom_;  // none: blend from `frozenFrom_`
  CameraPose frozenFrom_;         // also the last pose of `blendFrom_`, should it be destroyed
  BlendCurve curve_ = BlendCurve::Cut;
  float blendDuration_ = 0.0f;
  float blendElapsed_ = 0.0f;
  std::optional<float> blendLimit_;
};

}  // namespace engine
