#pragma once
// CameraShake: a short, bounded tremble of the eye, for impacts. It sits on the eye after the
// CameraBrain, so each frame it adds a small offset along the view's right and up axes to where
// the brain put the eye (and takes its last offset back when the brain left the eye alone). A
// shake fades out linearly and ends; shakes that overlap never reach beyond `maxOffset` or last
// longer than `maxSeconds`. The shake offers itself as a world service, so impacts find it.
#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace engine {

template <class T>
class TypeBuilder;

class CameraShake : public Component {
 public:
  static constexpr const char* TypeName = "CameraShake";
  static void Reflect(TypeBuilder<CameraShake>& t);

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Starts a shake of `strength` units for `seconds`, or strengthens and lengthens the running one.
  void Shake(float strength, float seconds);
  bool IsShaking() const { return left_ > 0.0f; }
  // The offset added to the eye this frame.
  glm::vec3 Offset() const { return applied_; }

  float maxOffset = 0.3f;
  float maxSeconds = 0.4f;
  float frequency = 24.0f;  // trembles a second

 private:
  void TakeBack();

  float strength_ = 0.0f;
  float seconds_ = 0.0f;
  float left_ = 0.0f;
  float phase_ = 0.0f;
  glm::vec3 applied_{0.0f};
  glm::vec3 shakenAt_{0.0f};
};

}  // namespace engine
