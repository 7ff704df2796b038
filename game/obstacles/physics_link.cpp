/*
 * Switches off an object's collider or finds the first object on a ray. A missing collider leaves
 * the object as it is.
 */
#include "game/obstacles/physics_link.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"
#include "platform/physics/scene/physics_system.h"

namespace game::physics {

void SwitchOffCapsuleCollider(engine::GameObject& object) {
  if (auto* capsule = object.GetComponent<engine::CapsuleCollider>()) capsule->setEnabled(false);
}

void SwitchOffBoxCollider(engine::GameObject& object) {
  if (auto* box = object.GetComponent<engine::BoxCollider>()) box->setEnabled(false);
}

engine::GameObject* FirstHit(engine::World& world, glm::vec3 origin, glm::vec3 direction, float length) {
  auto* system = world.service<engine::PhysicsSystem>();
  // A missing physics system gives the same null as a clear ray, so callers cannot tell the two
  // apart.
  if (!system) return nullptr;
  const auto hit = system->Raycast(origin, direction, length, engine::kAllLayers, true);
  return hit ? &hit->collider->gameObject() : nullptr;
}

}  // namespace game::physics
