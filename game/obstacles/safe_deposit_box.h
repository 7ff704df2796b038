#pragma once
// SafeDepositBox: a safe with a resistance number. Shot open, its door swings, the body jumps away
// and its money is thrown out (main road, after 0.5 s) or flies into the squad (bonus road).
#include <vector>

#include "game/player/bullet_target.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class Transform;
class Label3D;
}  // namespace engine

namespace game {

class CollectableMoney;

class SafeDepositBox : public engine::Component, public BulletTarget {
 public:
  static constexpr const char* TypeName = "SafeDepositBox";
  static void Reflect(engine::TypeBuilder<SafeDepositBox>& t);

  // A bullet's hit counts its total damage.
  void TakeHit(const BulletHit& hit) override { DecreaseResistance(hit.totalDamage); }

  void Start() override;

  // One bullet's damage: haptic, sound, valve turn and shake; at zero or below the safe opens.
  void DecreaseResistance(int damage);
  // Throws out every held money item; run as the delayed call "ExplodeMoney".
  void ExplodeMoney();

  engine::Transform* EffectPoint() const override { return effectPoint.get(); }

  bool inFinal = false;
  engine::Ref<engine::Transform> model;
  engine::Ref<engine::Transform> valve;
  engine::Ref<engine::Transform> door;
  engine::Ref<engine::Transform> moneyParent;
  engine::Ref<engine::Transform> effectPoint;
  engine::Ref<engine::Label3D> textResistance;
  int resistanceMultiplier = 0;
  float force = 0.0f;
  std::vector<engine::Ref<CollectableMoney>> moneys;
  int resistance = 0;

 private:
  void Open();
  void ShowResistance();
};

}  // namespace game
