#pragma once
// The flash of a reached bonus section: its colour tweens to white and back, 0.1 s a way, 20 runs.
namespace engine {
class MeshRenderer;
class World;
}  // namespace engine

namespace game {

inline constexpr float kFlashSeconds = 0.1f;
inline constexpr int kFlashLoops = 20;

// Nothing happens when the world has no tween engine.
void FlashToWhite(engine::World& world, engine::MeshRenderer& renderer);

}  // namespace game
