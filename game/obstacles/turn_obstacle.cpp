/*
 * Spins a road piece at a steady rate and settles its look once at the start, taking the road's
 * base color and deciding by chance whether its pickups show.
 */
#include "game/obstacles/turn_obstacle.h"

#include <glm/gtc/quaternion.hpp>

#include "game/level/platform_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/scene/mesh_renderer.h"

namespace game {

void TurnObstacle::Reflect(engine::TypeBuilder<TurnObstacle>& t) {
  t.field("model", &TurnObstacle::model)
      .field("collectables", &TurnObstacle::collectables)
      .state("isActive", &TurnObstacle::isActive);
}

void TurnObstacle::OnEnable() { isActive = true; }

void TurnObstacle::OnDisable() { isActive = false; }

void TurnObstacle::Start() {
  if (model && PlatformManager::Exists()) model->setColor(PlatformManager::Instance()->GetCurrentRoadInfo().roadBase);
  // One piece in three carries its pickups.
  if (collectables) collectables->SetActive(world().random().range(0, 3) > 1);
}

void TurnObstacle::Update() {
  // Scaling by the frame time keeps the speed independent of the frame rate: a 0.02 s frame turns
  // 1.2 degrees.
  const float degrees = kDegreesPerSecond * world().time().deltaTime();
  transform().setLocalRotation(transform().localRotation() *
                               glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace game
