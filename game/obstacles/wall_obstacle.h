#pragma once
// WallObstacle: a brick wall with a resistance number. Shot down it crumbles into flying bricks;
// still standing when the squad reaches it, it ends the run (a loss on the main road, a win with
// the road's multiplier on the bonus road).
#include <vector>

#include "game/level/bonus_road_obstacle.h"
#include "game/player/bullet_target.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
class Label3D;
class Collider;
}  // namespace engine

namespace game {

class WallObstacle : public engine::Component, public BulletTarget, public BonusRoadObstacle {
 public:
  static constexpr const char* TypeName = "WallObstacle";
  static void Reflect(engine::TypeBuilder<WallObstacle>& t);

  // A bullet's hit counts its total damage.
  void TakeHit(const BulletHit& hit) override { DecreaseResistance(hit.totalDamage); }

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Main road: resistance drawn from [W, 3W) of the stored wall resistance W.
  void Setup();
  // Bonus road: resistance = stored wall resistance × `multiplier`.
  void SetResistance(int multiplier) override;
  // One bullet's damage; at zero or below the wall crumbles.
  void DecreaseResistance(int damage);

  bool inFinal = false;
  engine::Ref<engine::Label3D> textResistance;
  std::vector<engine::Ref<engine::GameObject>> bricks;
  int resistance = 0;
  bool isActive = false;

 private:
  void Crumble();
  void ShowResistance();
};

}  // namespace game
