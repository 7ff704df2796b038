#pragma once
// GameWorldTest: a headless world with what the road's components need — every game type
// registered, an in-memory store, physics, tweens — and a GameManager, for the game's scenario tests.
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "game/state/game_manager.h"
#include "platform/core/world.h"
#include "platform/physics/scene/physics_system.h"
#include "platform/prefs/pref_store.h"
#include "platform/tween/tween_engine.h"

namespace gametest {

class GameWorldTest : public ::testing::Test {
 protected:
  explicit GameWorldTest(std::uint64_t seed);
  void SetUp() override;

  std::unique_ptr<engine::PrefStore> prefs = engine::makeMemoryPrefStore();
  engine::TweenEngine tweens;
  engine::World world;
  engine::PhysicsSystem physics{world};
  game::GameManager* game = nullptr;
};

}  // namespace gametest
