#pragma once
// GunController: one gun stage of the squad. While the run is going and the stage is shown it
// aims a ray straight ahead and, with a target in range, fires pooled bullets at its interval. It
// also counts the stickmen it carries, which drives its skin's joining and leaving animations.
#include <memory>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
class Transform;
}  // namespace engine

namespace Quorvane {
class ObjectPool;
}

namespace game {

class Bullet;
class GunSkin;

class GunController : public engine::Component {
 public:
  static constexpr const char* TypeName = "GunController";
  static void Reflect(engine::TypeBuilder<GunController>& t);

  GunController();
  ~GunController() override;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  int RequiredStickman() const { return requiredStickman; }
  int StickmanCapacity() const { return stickmanCapacity; }
  bool Full() const { return stickman >= stickmanCapacity; }

  // Shows or hides the stage; showing it also flies all skin parts into place.
  void Activate(bool active);
  // One stickman joins (ignored once full); the skin shows a joining copy.
  void AddStickman();
  // One stickman leaves (no lower bound; clears isFull); the skin shows a leaving copy.
  void DecreaseStickman();
  // Every skin part flies off; the counter stays.
  void LoseAllStickman();
  // One firing step: aim, count the interval, fire at most one bullet.
  void Shoot();

  // Scene fields.
  int requiredStickman = 10;
  int stickmanCapacity = 10;
  float shootInterval = 0.1f;
  int damage = 0;
  int damageMultiplier = 1;
  engine::Ref<engine::Transform> firingPoint;
  engine::Ref<Bullet> bulletTemplate;
  engine::Ref<GunSkin> skin;
  int fireRayDistance = 20;

  // Run-time state.
  bool isFull = false;
  float shootTimer = 0.0f;
  int stickman = 0;

 private:
  void Fire();
  // The world position bullets leave from: the firing point, else the stage's own place.
  glm::vec3 FiringPosition() const;
  std::unique_ptr<Quorvane::ObjectPool> bulletPool;
};

}  // namespace game
