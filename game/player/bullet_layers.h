#pragma once
// The physics layers of the squad's shots: bullets fly on layer 8 and meet only layer 7 (the
// obstacles that bullets hit and the aim sees).
namespace engine {
class PhysicsSystem;
}

namespace game {

inline constexpr int kBulletLayer = 8;
inline constexpr int kShootableLayer = 7;

// Sets the layer matrix so that bullets meet the shootable layer and nothing else.
void RestrictBulletLayer(engine::PhysicsSystem& physics);

}  // namespace game
