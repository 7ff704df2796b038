#pragma once
// CollectableMoney: a money item on the road; every contact with the squad pays two coins.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class CollectableMoney : public engine::Component {
 public:
  static constexpr const char* TypeName = "CollectableMoney";
  static void Reflect(engine::TypeBuilder<CollectableMoney>& t);

  void Awake() override;
  // Once thrown, it comes to rest on the road soon after landing; lying on the road kinematic, it
  // takes no frame calls until it comes loose.
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Thrown out of a broken block or safe: detached, physical, impulse (r × force, 1.2 × force, force), r in [-0.4, 0.4].
  void Release(float force);

  engine::Ref<engine::Rigidbody> rb;
};

}  // namespace game
