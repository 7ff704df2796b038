#include "game/ui/screens/display_gun.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/tween/transform_tweens.h"

namespace game {

namespace {
constexpr float kDrop = 2.0f;
constexpr float kDropSeconds = 0.6f;
}  // namespace

void DisplayGun::Reflect(engine::TypeBuilder<DisplayGun>& t) {
  t.field("rotationSpeed", &DisplayGun::rotationSpeed).state("originPos", &DisplayGun::originPos);
}

void DisplayGun::Awake() { originPos = transform().localPosition(); }

void DisplayGun::OnEnable() {
  if (engine::TweenEngine* tweens = world().service<engine::TweenEngine>())
    engine::tweens::localMove(*tweens, transform(), transform().localPosition() - glm::vec3(0.0f, kDrop, 0.0f),
                              kDropSeconds)
        .ease(engine::Ease::OutBack);
}

// The up direction taken as Euler angles in the model's own space, as the gun skin's display spin.
void DisplayGun::Update() {
  engine::Transform& t = transform();
  const glm::vec3 euler = t.up() * rotationSpeed * world().time().deltaTime();
  t.setLocalRotation(t.localRotation() * glm::quat(glm::radians(euler)));
}

// A drop still running would overwrite the restored place, so it stops here.
void DisplayGun::OnDisable() {
  if (engine::TweenEngine* tweens = world().service<engine::TweenEngine>()) engine::tweens::kill(*tweens, transform());
  transform().setLocalPosition(originPos);
}

}  // namespace game
