#pragma once
// GiantEscaping: a giant loaded with stickmen. The first hit makes it run away down the road;
// every hit knocks stickmen off it; it dies when its stamina is used up and vanishes when it runs
// into a hazard or block.
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/player/bullet_target.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
class Transform;
class Animator;
class CapsuleCollider;
}  // namespace engine

namespace game {

class CollectableStickman;

class GiantEscaping : public engine::Component, public BulletTarget {
 public:
  static constexpr const char* TypeName = "GiantEscaping";
  static void Reflect(engine::TypeBuilder<GiantEscaping>& t);

  // A bullet's hit counts the gun's multiplier alone.
  void TakeHit(const BulletHit& hit) override { Hit(hit.damageMultiplier); }

  // Stickmen a giant carries at a stored (0-based) level: 10 up to 20, 15 up to 40, 20 above.
  static int LoadForLevel(int level);

  void Awake() override;
  void Start() override;
  void Update() override;

  // One bullet: stamina loss of `multiplier`, then `multiplier` stickmen thrown off.
  void Hit(int multiplier);
  // Haptic, sound, escape on the first hit, shrink by this hit, death at zero.
  void DecreaseStamina(int damage);
  // Plays an animator state unless it is the current one or the giant is dead.
  void ChangeAnimation(std::string state);
  // Throws the first carried stickman from the effect point; nothing when none is left.
  void ReleaseStickman();

  engine::Transform* EffectPoint() const override { return effectPoint.get(); }

  engine::Ref<engine::Transform> stickmanParent;
  engine::Ref<engine::Transform> giant;
  glm::vec4 dieMaterial{0.45f, 0.45f, 0.5f, 1.0f};
  engine::Ref<engine::GameObject> giantSkin;  // every mesh renderer under it takes the die colour
  engine::Ref<engine::Transform> effectPoint;
  engine::Ref<engine::Animator> animator;
  std::string currentAnimState = "idle";
  int stamina = 20;
  bool isEscaping = false;
  bool isDead = false;
  float speed = 10.0f;
  std::vector<engine::Ref<CollectableStickman>> stickmans;

 private:
  void Die();
  void VanishAtObstacleAhead();

  engine::Ref<engine::CapsuleCollider> body_;  // its own, which its ray leaves out (found in Awake)
};

}  // namespace game
