#pragma once
// Loot thrown out of a broken block (a stickman, money) comes to rest on the road soon after it
// lands, instead of sliding for seconds or off to the road's edges.
namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

// One frame of `dt`: while the body rests on the road (near its surface, no vertical speed), its
// horizontal speed decays at a fixed rate; at the road's edge it stops moving outwards.
void SettleOnRoad(engine::Rigidbody& rb, const engine::Transform& transform, float dt);

}  // namespace game
