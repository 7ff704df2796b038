#include "platform/camera/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318531f;
// Two unrelated rates for the two axes, so the tremble does not trace a line.
constexpr float kUpRate = 1.37f;

}  // namespace

void CameraShake::Reflect(TypeBuilder<CameraShake>& t) {
  t.field("maxOffset", &CameraShake::maxOffset)
      .field("maxSeconds", &CameraShake::maxSeconds)
      .field("frequency", &CameraShake::frequency)
      .property("IsShaking", &CameraShake::IsShaking)
      .method("Shake", &CameraShake::Shake);
}

void CameraShake::Awake() {
  maxOffset = std::max(maxOffset, 0.0f);
  maxSeconds = std::max(maxSeconds, 0.0f);
  world().provide<CameraShake>(this);
}

void CameraShake::OnDestroy() {
  if (world().service<CameraShake>() == this) world().provide<CameraShake>(nullptr);
}

void CameraShake::OnDisable() {
  TakeBack();
  left_ = 0.0f;
}

void CameraShake::Shake(float strength, float seconds) {
  // NaN and negative requests shake nothing.
  if (!(strength > 0.0f) || !(seconds > 0.0f)) return;
  strength_ = std::min(std::max(IsShaking() ? strength_ * left_ / seconds_ : 0.0f, strength), maxOffset);
  seconds_ = std::min(std::max(left_, seconds), maxSeconds);
  left_ = seconds_;
}

void CameraShake::TakeBack() {
  if (applied_ == glm::vec3(0.0f)) return;
  Transform& eye = transform();
  // The brain moved the eye this frame: its pose already holds no shake.
  if (eye.position() == shakenAt_) eye.setPosition(shakenAt_ - applied_);
  applied_ = glm::vec3(0.0f);
}

void CameraShake::LateUpdate() {
  TakeBack();
  if (!IsShaking()) return;
  const float dt = world().time().deltaTime();
  left_ = std::max(0.0f, left_ - dt);
  phase_ = std::fmod(phase_ + dt * frequency, 1000.0f);
  const float reach = strength_ * (seconds_ > 0.0f ? left_ / seconds_ : 0.0f);
  if (reach <= 0.0f) return;
  Transform& eye = transform();
  // Each axis at most reach / sqrt 2, so the offset's length stays within reach.
  const float side = std::sin(kTwoPi * phase_) * 0.70710678f;
  const float lift = std::cos(kTwoPi * kUpRate * phase_) * 0.70710678f;
  applied_ = reach * (side * eye.right() + lift * eye.up());
  shakenAt_ = eye.position() + applied_;
  eye.setPosition(shakenAt_);
}

}  // namespace engine
