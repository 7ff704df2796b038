#pragma once
// The physics layers of the squad's shots: bullets fly on layer 8 and meet layer 7 (the obstacles
// that bullets hit and the aim sees) and layer 9 (road triggers, whose hazards absorb them).
namespace engine {
class PhysicsSystem;
}

namespace game {

inline constexpr int kBulletLayer = 8;
inline constexpr int kShootableLayer = 7;
// Road triggers: bullets meet them too, so a hazard ("Obstacle") absorbs them; the aim never sees it.
inline constexpr int kRoadTriggerLayer = 9;

// Sets the layer matrix so that bullets meet the shootable and road-trigger layers and nothing else.
void RestrictBulletLayer(engine::PhysicsSystem& physics);

}  // namespace game
