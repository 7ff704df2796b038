#pragma once
// Loot thrown out of a broken block (a stickman, money) comes to rest on the road soon after it
// lands, instead of sliding for seconds or off to the road's edges.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

// One frame of `dt`: while the body rests on the road (near its surface, no vertical speed), its
// horizontal speed decays at a fixed rate; at the road's edge it stops moving outwards.
void SettleOnRoad(engine::Rigidbody& rb, const engine::Transform& transform, float dt);

// RoadSettler: applies SettleOnRoad to its object's dynamic body every frame while it is enabled.
// Pickups wait on the road kinematic, a hundred at a time, and need no frame call: a pickup's
// templates carry its settler switched off, and the pickup switches it on when its body turns
// dynamic (thrown, released, placed in the air).
class RoadSettler : public engine::Component {
 public:
  static constexpr const char* TypeName = "RoadSettler";
  static void Reflect(engine::TypeBuilder<RoadSettler>& t);

  void Awake() override;
  void Update() override;

  // Switches on the settler of `object`; one built without a settler gets one.
  static void StartOn(engine::GameObject& object);

  engine::Ref<engine::Rigidbody> rb;
};

}  // namespace game
