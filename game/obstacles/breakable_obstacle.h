#pragma once
// BreakableObstacle: a block with a resistance number that bullets wear down. Broken on the main
// road it throws out the money and stickmen it holds; on the bonus road its money pile flies into
// the squad and is paid at once.
#include <vector>

#include "game/player/bullet_target.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
class Transform;
class Label3D;
}  // namespace engine

namespace game {

class CollectableStickman;
class CollectableMoney;

class BreakableObstacle : public engine::Component, public BulletTarget {
 public:
  static constexpr const char* TypeName = "BreakableObstacle";
  static void Reflect(engine::TypeBuilder<BreakableObstacle>& t);

  // A bullet's hit counts its total damage.
  void TakeHit(const BulletHit& hit) override { DecreaseResistance(hit.totalDamage); }

  void Start() override;

  // One bullet's (or blast's) damage: haptic, sound, shake; at zero or below the block breaks.
  void DecreaseResistance(int damage);
  // Collider and label off, model hidden; with `hideMoney` the money pile too.
  void Hide(bool hideMoney);

  engine::Transform* EffectPoint() const override { return effectPoint.get(); }
  int Resistance() const { return resistance; }

  bool inFinal = false;
  engine::Ref<engine::GameObject> model;
  engine::Ref<engine::Label3D> textResistance;
  int resistanceMultiplier = 1;
  engine::Ref<engine::Transform> effectPoint;
  float force = 0.0f;
  std::vector<engine::Ref<CollectableStickman>> stickmans;
  std::vector<engine::Ref<CollectableMoney>> moneys;
  engine::Ref<engine::Transform> moneyParent;
  int totalMoney = 0;
  int resistance = 0;

 private:
  void Break();
  void ShowResistance();
};

}  // namespace game
