#pragma once
// What road objects ask of the level (the level generator and the bonus road they stand on).
#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::level {

// The collectable stickman template the giant loads; null without a level generator.
const engine::GameObject* StickmanTemplate();
// The road base colour of the current environment; false without a level generator.
bool RoadBaseColour(glm::vec4& colour);
// Sets the run's reward from the bonus road two levels up from `obstacle`, if there is one.
void ActivateBonusRoadAbove(engine::Transform& obstacle);

}  // namespace game::level
