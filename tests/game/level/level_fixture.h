#pragma once
// A world on the small test assets of this folder (pieces, presets, a final platform and its
// catalogues) with an in-memory store, tweens, physics and a GameManager reading the store.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/state/game_manager.h"
#include "platform/core/world.h"
#include "platform/physics/scene/physics_system.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/render_settings.h"
#include "platform/tween/tween_engine.h"

namespace game {
class PlatformManager;
class FinalPlatform;
}  // namespace game

namespace level_test {

class LevelTest : public ::testing::Test {
 protected:
  explicit LevelTest(const char* assetDir = LEVEL_TEST_ASSETS, const char* levelRoot = "templates/level_root.json");
  void SetUp() override;

  // Stored progress as the game manager reads it.
  void store(const char* key, int value) { prefs->setInt(key, value); }
  // The level root template instantiated, then one frame: the road and final platform are built.
  game::PlatformManager& buildLevel();
  // One frame more: the final platform lays out its sections.
  game::FinalPlatform& finalPlatform();
  void step(int frames = 1);
  // Destroys the level built before, if any, so that the next build starts afresh.
  void removeLevel();
  // Warnings logged so far.
  std::vector<std::string> warnings() const;

  const char* levelRoot;
  std::unique_ptr<engine::PrefStore> prefs = engine::makeMemoryPrefStore();
  engine::RenderSettings look;
  engine::TweenEngine tweens;
  engine::World world;
  engine::PhysicsSystem physics{world};
  game::GameManager* gameManager = nullptr;
};

}  // namespace level_test
