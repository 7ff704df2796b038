#pragma once
// The physics calls of the road objects that also drive an animator, kept in their own unit: the
// animation and physics headers both declare an engine::Motion and cannot meet in one file.
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game::physics {

void SwitchOffCapsuleCollider(engine::GameObject& object);
void SwitchOffBoxCollider(engine::GameObject& object);
// The object of the first collider (triggers included) on the ray, or null.
engine::GameObject* FirstHit(engine::World& world, glm::vec3 origin, glm::vec3 direction, float length);

}  // namespace game::physics
