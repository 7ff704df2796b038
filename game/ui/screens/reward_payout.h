#pragma once
// The one way the game pays a coin reward. The balance is written to the store at once, before anything
// moves, so closing the game mid-flight loses nothing; then the scene's currency bar flies coins
// from `from` into itself while counting from the old balance to the new one, and `done` runs when
// they have arrived (at once when the scene has no currency bar).
#include <functional>

#include "platform/core/ref.h"

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {

inline constexpr int kRewardCoinIcons = 10;

void PayReward(engine::World& world, int amount, engine::Ref<engine::RectTransform> from, std::function<void()> done);

}  // namespace game
