/*
 * Registers the component types, hands the world its store and tween engine, and only then creates
 * the GameManager. That order matters because adding the manager already reaches for the tween
 * engine.
 */
#include "tests/game/support/game_world_test.h"

#include "framework/register.h"
#include "game/level/register.h"
#include "game/obstacles/register.h"
#include "game/player/register.h"
#include "game/state/register.h"
#include "platform/anim/register.h"
#include "platform/core/log.h"
#include "platform/physics/scene/register.h"
#include "platform/scene/register.h"
#include "platform/tween/transform_tweens.h"

namespace gametest {

GameWorldTest::GameWorldTest(std::uint64_t seed) : world(SQUADGUN_ASSET_DIR, seed) {}

void GameWorldTest::SetUp() {
  engine::installLogging(false);
  engine::registerSceneTypes();
  engine::registerPhysicsTypes();
  engine::registerAnimTypes();
  Quorvane::registerFrameworkTypes();
  game::registerGameStateTypes();
  game::registerLevelTypes();
  game::registerPlayerTypes();
  game::registerObstacleTypes();
  world.provide<engine::PrefStore>(prefs.get());
  engine::useObjectLiveness(tweens);
  world.provide<engine::TweenEngine>(&tweens);
  // Tweens advance inside the world's own frame, so a test moves them by stepping the world. Both
  // scaled and unscaled time are passed on.
  world.addStageHook(engine::FrameStage::Tweens,
                     [this] { tweens.update(world.time().deltaTime(), world.time().unscaledDeltaTime()); });
  game = world.CreateObject("GameManager")->AddComponent<game::GameManager>();
}

}  // namespace gametest
