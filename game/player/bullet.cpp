/*
 * Flies a pooled shot and hands over its damage once. The shooter calls SetDamage and then Shoot,
 * which puts the bullet in flight. It ends by age in Update or by a contact that DeliverHit
 * accepts, and both ways go through ResetBullet, which readies it for its next use.
 */
#include "game/player/bullet.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/pool/object_pool.h"
#include "game/player/bullet_hits.h"
#include "game/state/run.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"
#include "platform/physics/scene/rigidbody.h"

namespace game {

namespace {
constexpr float kLifeTime = 0.2f;
constexpr glm::vec3 kAheadOfMuzzle{0.0f, 0.0f, 3.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
}  // namespace

void Bullet::OnEnable() { rb = GetComponent<engine::Rigidbody>(); }

void Bullet::Start() { maxLifeTime = kLifeTime; }

void Bullet::Update() {
  if (!active) return;
  // Age is tested before it grows, so the bullet goes back on the frame after it reaches the
  // limit. At the default speed of 60 it covers about 12 units in 0.2 s.
  if (lifeTime < maxLifeTime) lifeTime += world().time().deltaTime();
  else ResetBullet();
}

void Bullet::SetDamage(int additional, int multiplier) {
  damageMultiplier = multiplier;
  // Stored damage 10 with 5 extra and multiplier 3 gives 45.
  const std::int64_t total = (std::int64_t(run::Damage()) + additional) * multiplier;
  totalDamage = int(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Bullet::Shoot(glm::vec3 pos) {
  transform().setPosition(pos + kAheadOfMuzzle);
  active = true;
  if (particle) particle->Play();
  if (rb) rb->setVelocity(rbForce * kForward);
}

void Bullet::ResetBullet() {
  // Shoot does not clear the age, so without this a reused bullet would expire almost at once.
  lifeTime = 0.0f;
  active = false;
  if (rb) rb->setVelocity(glm::vec3(0.0f));
  Quorvane::ObjectPool::ReturnObjectToPool(gameObject());
}

void Bullet::OnTriggerEnter(engine::Collider& other) {
  // Stops a spent bullet from damaging a second object it touches.
  if (!active) return;
  if (DeliverHit(other.gameObject(), totalDamage, damageMultiplier)) ResetBullet();
}

void Bullet::Reflect(engine::TypeBuilder<Bullet>& t) {
  t.field("rbForce", &Bullet::rbForce)
      .field("particle", &Bullet::particle)
      .field("maxLifeTime", &Bullet::maxLifeTime)
      .state("rb", &Bullet::rb)
      .state("active", &Bullet::active)
      .state("lifeTime", &Bullet::lifeTime)
      .state("totalDamage", &Bullet::totalDamage)
      .state("damageMultiplier", &Bullet::damageMultiplier)
      .method("SetDamage", &Bullet::SetDamage)
      .method("Shoot", &Bullet::Shoot)
      .method("ResetBullet", &Bullet::ResetBullet);
}

}  // namespace game
