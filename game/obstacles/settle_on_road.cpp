#include "game/obstacles/settle_on_road.h"

#include <cmath>

#include <glm/vec3.hpp>

#include "platform/core/transform.h"
#include "platform/physics/scene/rigidbody.h"

namespace game {

namespace {

constexpr float kRestingVerticalSpeed = 1.0f;  // m/s: slower than this up or down is resting
constexpr float kBrakeRate = 6.0f;             // per second: speed falls to 5 % in half a second
constexpr float kRoadEdge = 5.0f;              // |x| where loot stops drifting outwards
constexpr float kGroundHeight = 0.6f;          // the road's surface is at 0: below this is on it

}  // namespace

void SettleOnRoad(engine::Rigidbody& rb, const engine::Transform& transform, float dt) {
  if (rb.isKinematic) return;
  glm::vec3 v = rb.velocity();
  if (v == glm::vec3(0.0f)) return;  // asleep on the road: nothing to brake or stop
  const glm::vec3 before = v;
  const float x = transform.position().x;
  if (std::abs(x) >= kRoadEdge && x * v.x > 0.0f) v.x = 0.0f;
  if (transform.position().y < kGroundHeight && std::abs(v.y) < kRestingVerticalSpeed) {
    const float keep = std::exp(-kBrakeRate * dt);
    v.x *= keep;
    v.z *= keep;
  }
  if (v != before) rb.setVelocity(v);
}

}  // namespace game
