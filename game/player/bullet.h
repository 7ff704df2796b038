#pragma once
// Bullet: a pooled shot. It flies straight ahead for a short time and hands its damage to the
// first listed target it touches, chosen by the target's tag, then goes back to its pool.
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class Collider;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class Bullet : public engine::Component {
 public:
  static constexpr const char* TypeName = "Bullet";
  static void Reflect(engine::TypeBuilder<Bullet>& t);

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // totalDamage = (stored damage + additional) × multiplier, saturated to the int range.
  void SetDamage(int additional, int multiplier);
  // Placed at pos + (0, 0, 3), in flight, flying along +z at rbForce.
  void Shoot(glm::vec3 pos);
  // Out of flight, stopped, back to its pool.
  void ResetBullet();

  // Scene fields.
  float rbForce = 60.0f;
  engine::Ref<engine::ParticleSystem> particle;
  float maxLifeTime = 0.2f;

  // Run-time state.
  engine::Ref<engine::Rigidbody> rb;
  bool active = false;
  float lifeTime = 0.0f;
  int totalDamage = 0;
  int damageMultiplier = 1;
};

}  // namespace game
