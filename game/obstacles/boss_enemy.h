#pragma once
// BossEnemy: a boss with a stamina number over its head. Shot down it dies and disarms its attack
// zone; reached alive (through the zone) it strikes and the run is lost.
#include "game/player/bullet_target.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
class Transform;
class Label3D;
class Animator;
}  // namespace engine

namespace game {

class EnemyAttackZone;

class BossEnemy : public engine::Component, public BulletTarget {
 public:
  static constexpr const char* TypeName = "BossEnemy";
  static void Reflect(engine::TypeBuilder<BossEnemy>& t);

  // A bullet's hit counts its total damage.
  void TakeHit(const BulletHit& hit) override { DecreaseStamina(hit.totalDamage); }

  void Awake() override;
  void Start() override;

  // One bullet's damage; at zero or below the boss dies.
  void DecreaseStamina(int damage);
  // Turns to the squad and strikes: the squad stops, dies after 0.5 s, the level fails 1.2 s later.
  void Attack();
  void Victory();

  engine::Transform* EffectPoint() const override { return effectPoint.get(); }

  engine::Ref<engine::GameObject> character;
  engine::Ref<engine::Label3D> textStamina;
  engine::Ref<engine::Transform> effectPoint;
  engine::Ref<EnemyAttackZone> attackZone;
  int stamina = 0;
  engine::Ref<engine::Animator> animator;

 private:
  void Death();
  void ShowStamina();
  engine::Routine AttackRoutine();
};

}  // namespace game
