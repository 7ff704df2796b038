#include "game/obstacles/bonus_road_win.h"

#include "game/obstacles/flow_link.h"
#include "game/obstacles/level_link.h"
#include "game/obstacles/squad_link.h"

namespace game {

// Several bonus-road obstacles can be touched in one physics step; the first ends the run (Win
// clears the run flag) and the others find it over.
void WinOnBonusRoad(engine::Transform& obstacle) {
  if (!squad::IsRunning()) return;
  level::ActivateBonusRoadAbove(obstacle);
  squad::Win();
  flow::SwapCamera("VictoryCamera");
  flow::PlaySound("win");
  flow::LevelCleared();
}

}  // namespace game
