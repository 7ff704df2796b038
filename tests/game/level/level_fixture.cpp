/*
 * Prepares the world the level tests run in and gives them helpers to build, step and remove a
 * level. SetUp registers the component types, hands the services to the world and creates the
 * GameManager, but no level. A test writes its progress to the store first and builds afterwards,
 * because the frame run by buildLevel generates the road from it.
 */
#include "tests/game/level/level_fixture.h"

#include "framework/register.h"
#include "game/level/final_platform.h"
#include "game/level/platform_manager.h"
#include "game/level/register.h"
#include "game/obstacles/register.h"
#include "game/state/register.h"
#include "platform/core/asset_library.h"
#include "platform/anim/register.h"
#include "platform/core/log.h"
#include "platform/physics/scene/register.h"
#include "platform/scene/register.h"
#include "platform/tween/transform_tweens.h"

namespace level_test {

LevelTest::LevelTest(const char* assetDir, const char* root) : levelRoot(root), world(assetDir, 11) {}

void LevelTest::SetUp() {
  engine::installLogging(false);
  engine::registerSceneTypes();
  engine::registerPhysicsTypes();
  engine::registerAnimTypes();
  Quorvane::registerFrameworkTypes();
  game::registerGameStateTypes();
  game::registerObstacleTypes();
  game::registerLevelTypes();
  // The world gets plain pointers to the fixture's members. They are declared before `world` and
  // so outlive it; keep that order.
  world.provide<engine::PrefStore>(prefs.get());
  world.provide<engine::RenderSettings>(&look);
  engine::useObjectLiveness(tweens);
  world.provide<engine::TweenEngine>(&tweens);
  // This hook is what advances the tweens, so they move only as frames are stepped.
  world.addStageHook(engine::FrameStage::Tweens, [this] { tweens.update(world.time().deltaTime(), world.time().unscaledDeltaTime()); });
  gameManager = world.CreateObject("GameManager")->AddComponent<game::GameManager>();
}

game::PlatformManager& LevelTest::buildLevel() {
  world.Instantiate(world.assets().prototype(levelRoot));
  step();
  game::PlatformManager* manager = world.FindObjectOfType<game::PlatformManager>();
  EXPECT_NE(manager, nullptr);
  return *manager;
}

game::FinalPlatform& LevelTest::finalPlatform() {
  game::PlatformManager& manager = buildLevel();
  step();
  EXPECT_TRUE(manager.m_FinalPlatform);
  return *manager.m_FinalPlatform;
}

void LevelTest::step(int frames) {
  for (int i = 0; i < frames; ++i) world.step(1.0f / 60.0f);
}

// With no level standing this just runs a frame, so it may be called before the first build.
void LevelTest::removeLevel() {
  if (engine::GameObject* level = world.Find("Level", true)) world.Destroy(level);
  step();
}

std::vector<std::string> LevelTest::warnings() const {
  std::vector<std::string> out;
  // peek() leaves the events in place, so a later call returns the same warnings again.
  for (const auto& e : const_cast<engine::World&>(world).events().peek())
    if (e.kind == "warning") out.push_back(e.detail);
  return out;
}

}  // namespace level_test
