#pragma once
// ExplosiveObstacle: a barrel with a resistance number; at zero it blows up and breaks every
// breakable block within its radius on its target layers.
#include "game/player/bullet_target.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
class Label3D;
class ParticleSystem;
}  // namespace engine

namespace game {

class ExplosiveObstacle : public engine::Component, public BulletTarget {
 public:
  static constexpr const char* TypeName = "ExplosiveObstacle";
  static void Reflect(engine::TypeBuilder<ExplosiveObstacle>& t);

  // A bullet's hit counts its total damage.
  void TakeHit(const BulletHit& hit) override { DecreaseResistance(hit.totalDamage); }

  void Start() override;

  // One bullet's damage; the label shows the new value, then at zero or below the barrel explodes.
  void DecreaseResistance(int damage);

  engine::Ref<engine::GameObject> model;
  int targetLayer = 1 << 7;  // layer mask the blast reaches
  engine::Ref<engine::Label3D> textResistance;
  float radius = 7.0f;
  engine::Ref<engine::ParticleSystem> explosionVfx;
  int resistance = 5;

 private:
  void Explode();
  void BreakBlocksInRadius();
};

}  // namespace game
