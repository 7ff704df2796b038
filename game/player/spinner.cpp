/*
 * Turns its object a little each frame by actualSpeed, the working copy of the configured speed.
 * Enabling reloads that copy, a slowdown divides it, and ResetSpeed reloads it again.
 */
#include "game/player/spinner.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"

namespace game {

namespace {
glm::vec3 AxisVector(Spinner::Axis axis) {
  switch (axis) {
    case Spinner::Axis::X: return {1.0f, 0.0f, 0.0f};
    case Spinner::Axis::Z: return {0.0f, 0.0f, 1.0f};
    // Y shares the final return, so a value outside the enum also turns about Y.
    case Spinner::Axis::Y: break;
  }
  return {0.0f, 1.0f, 0.0f};
}
}  // namespace

void Spinner::OnEnable() {
  isActive = true;
  actualSpeed = speed;
}

void Spinner::OnDisable() { isActive = false; }

void Spinner::Update() {
  if (!isActive) return;
  const float degrees = actualSpeed * world().time().deltaTime();
  // Multiplying on the right turns about the part's own axis, whatever its present rotation. At 60
  // degrees per second, a frame of 1/60 s adds 1 degree.
  transform().setLocalRotation(transform().localRotation() * glm::angleAxis(glm::radians(degrees), AxisVector(axis)));
}

void Spinner::IncreaseSpeedTemporarily(float duration) {
  // A speed of 60 drops to 20, and a second call before the reset makes it about 6.7. One
  // ResetSpeed undoes both, as it copies `speed` instead of multiplying back.
  actualSpeed /= 3.0f;
  Invoke("ResetSpeed", duration);
}

void Spinner::ResetSpeed() { actualSpeed = speed; }

void Spinner::Reflect(engine::TypeBuilder<Spinner>& t) {
  t.field("speed", &Spinner::speed)
      .field("axis", &Spinner::axis)
      .state("isActive", &Spinner::isActive)
      .state("actualSpeed", &Spinner::actualSpeed)
      .method("IncreaseSpeedTemporarily", &Spinner::IncreaseSpeedTemporarily)
      .method("ResetSpeed", &Spinner::ResetSpeed);
}

}  // namespace game
