#pragma once
// CollectableStickman: a loose stickman on the road (or held in a block or on the giant) that joins
// the squad on contact while the run is on.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class CollectableStickman : public engine::Component {
 public:
  static constexpr const char* TypeName = "CollectableStickman";
  static void Reflect(engine::TypeBuilder<CollectableStickman>& t);

  void Awake() override;
  // Once thrown, it comes to rest on the road soon after landing; lying on the road kinematic, it
  // takes no frame calls until it comes loose.
  void Update() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Thrown out of a broken block: detached, physical, impulse (r × force, 1.2 × force, force), r in [-0.3, 0.3].
  void Release(float force);
  // Thrown off the escaping giant: shown, detached, physical, and aimed to land in reach, 4 units
  // ahead of where the running squad will be after its 0.9 s flight and within a unit of its lane
  // (straight up and forward when there is no squad).
  void ReleaseFromGiant();

  engine::Ref<engine::Rigidbody> rb;
  bool isActive = true;

 private:
  // The body turns dynamic and, once it lands, comes to rest on the road soon after.
  void MakeDynamic();
};

}  // namespace game
