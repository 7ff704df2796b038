/*
 * Answers road objects' questions about the level through the platform manager, and reaches the
 * bonus road by way of the transform tree.
 */
#include "game/obstacles/level_link.h"

#include "game/level/bonus_road.h"
#include "game/level/platform_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace game::level {

namespace {

PlatformManager* manager() { return PlatformManager::Exists() ? PlatformManager::Instance() : nullptr; }

}  // namespace

const engine::GameObject* StickmanTemplate() {
  PlatformManager* pm = manager();
  return pm ? pm->GetStickmanTemplate() : nullptr;
}

bool RoadBaseColour(glm::vec4& colour) {
  PlatformManager* pm = manager();
  // The caller's colour is left untouched on failure, so a default set beforehand survives.
  if (!pm) return false;
  colour = pm->GetCurrentRoadInfo().roadBase;
  return true;
}

void ActivateBonusRoadAbove(engine::Transform& obstacle) {
  // Climbs from the obstacle to its container and on to the road. The depth is fixed, so an extra
  // parent in between would make the lookup miss the BonusRoad, and nothing would happen.
  engine::Transform* container = obstacle.parent();
  engine::Transform* road = container ? container->parent() : nullptr;
  if (!road) return;
  if (BonusRoad* bonus = road->gameObject().GetComponent<BonusRoad>()) bonus->ActivateBonus();
}

}  // namespace game::level
