#include "game/obstacles/bonus_road_win.h"

#include "game/level/bonus_road.h"
#include "game/player/player_controller.h"
#include "game/state/run.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace game {

namespace {

// The run's reward from the bonus road two levels up from `obstacle` (road, container, obstacle).
void ActivateBonusRoadAbove(engine::Transform& obstacle) {
  engine::Transform* container = obstacle.parent();
  engine::Transform* road = container ? container->parent() : nullptr;
  if (!road) return;
  if (BonusRoad* bonus = road->gameObject().GetComponent<BonusRoad>()) bonus->ActivateBonus();
}

}  // namespace

// Several bonus-road obstacles can be touched in one physics step; the first ends the run (Win
// clears the run flag) and the others find it over.
void WinOnBonusRoad(engine::Transform& obstacle) {
  PlayerController* squad = PlayerController::InScene();
  if (!squad || !squad->GameRun) return;
  ActivateBonusRoadAbove(obstacle);
  squad->Win();
  run::SwapCamera("VictoryCamera");
  run::PlaySound("win");
  run::LevelCleared();
}

}  // namespace game
