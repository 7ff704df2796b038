#pragma once
// The end of a run on the bonus road: the squad touched a standing wall or hazard there.
namespace engine {
class Transform;
}

namespace game {

// The bonus road two levels up from `obstacle` sets the reward; the squad wins, the victory camera
// shows, sound "win", and the level is cleared.
void WinOnBonusRoad(engine::Transform& obstacle);

}  // namespace game
