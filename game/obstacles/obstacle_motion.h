#pragma once
// Tweened motions the obstacles share: the hit shake and the money pile that flies into the squad.
namespace engine {
class Transform;
class TweenEngine;
class World;
}  // namespace engine

namespace game {

// The world's tween engine, or null when none runs (then motions are skipped).
engine::TweenEngine* TweensOf(engine::World& world);
// Shakes position, rotation and scale at once (vibrato 10, randomness 90, fading out).
void ShakeWhole(engine::World& world, engine::Transform& target, float duration, float strength);
// Moves `pile` under the squad and jumps it to the main stickman (power 7, 0.5 s, in-back) while it
// scales to `endScale`; on arrival `coins` are paid and the pile is hidden.
void FlyMoneyToSquad(engine::World& world, engine::Transform& pile, float endScale, int coins);

}  // namespace game
