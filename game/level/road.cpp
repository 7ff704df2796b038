/*
 * Colours a road piece once, at Start, from the platform manager's current road info; without a
 * manager the renderers keep the colours they have. Setup is also registered by name and skips
 * renderers that are not assigned.
 */
#include "game/level/road.h"

#include "game/level/platform_manager.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/scene/mesh_renderer.h"

namespace game {

void Road::Reflect(engine::TypeBuilder<Road>& t) {
  t.field("laneLeft", &Road::laneLeft)
      .field("laneRight", &Road::laneRight)
      .field("roadSide", &Road::roadSide)
      .method("Setup", &Road::Setup);
}

void Road::Start() {
  if (PlatformManager::Exists()) Setup(PlatformManager::Instance()->GetCurrentRoadInfo());
}

void Road::Setup(RoadInfo info) {
  if (laneLeft) laneLeft->setColor(info.laneLeft);
  if (laneRight) laneRight->setColor(info.laneRight);
  for (const auto& side : roadSide)
    if (side) side->setColor(info.roadSide);
}

}  // namespace game
