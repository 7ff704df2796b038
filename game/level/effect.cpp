/*
 * Times a shown effect and hands its object back to the pool. OnEnable prepares the particle
 * reference and the timer, ShowEffect starts the run, and Update counts until the time is up.
 */
#include "game/level/effect.h"

#include "framework/pool/object_pool.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace game {

void Effect::Reflect(engine::TypeBuilder<Effect>& t) {
  t.field("showSeconds", &Effect::showSeconds)
      .state("_particle", &Effect::_particle)
      .state("isActive", &Effect::isActive)
      .state("activeTime", &Effect::activeTime)
      .state("maxActiveTime", &Effect::maxActiveTime)
      .method("ShowEffect", &Effect::ShowEffect);
}

void Effect::OnEnable() {
  _particle = GetComponent<engine::ParticleSystem>();
  activeTime = 0.0f;
  // Copied on enabling, so a later change to `showSeconds` waits for the next enable; a negative
  // value counts as 0.
  maxActiveTime = showSeconds > 0.0f ? showSeconds : 0.0f;
}

void Effect::ShowEffect(glm::vec3 position) {
  transform().setPosition(position);
  isActive = true;
  if (_particle) _particle->Play();
}

void Effect::Update() {
  if (!isActive) return;
  // The test comes before the addition, so the return falls one update after the time is reached:
  // with 1 s and 0.4 s frames, the fourth update returns it.
  if (activeTime < maxActiveTime) {
    activeTime += world().time().deltaTime();
    return;
  }
  // Cleared before the object goes back, so a reused effect stays idle until ShowEffect.
  activeTime = 0.0f;
  isActive = false;
  Quorvane::ObjectPool::ReturnObjectToPool(gameObject());
}

}  // namespace game
