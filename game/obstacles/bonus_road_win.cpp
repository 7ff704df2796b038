#include "game/obstacles/bonus_road_win.h"

#include "game/obstacles/flow_link.h"
#include "game/obstacles/level_link.h"
#include "game/obstacles/squad_link.h"

namespace game {

void WinOnBonusRoad(engine::Transform& obstacle) {
  level::ActivateBonusRoadAbove(obstacle);
  squad::Win();
  flow::SwapCamera("VictoryCamera");
  flow::PlaySound("win");
  flow::LevelCleared();
}

}  // namespace game
