// The game's own level content: its catalogues load and every kind of level builds from them.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "framework/pool/object_pool.h"
#include "game/level/bonus_road_data.h"
#include "game/level/final_platform.h"
#include "game/level/piece_catalog.h"
#include "game/level/platform_manager.h"
#include "platform/core/asset_library.h"
#include "platform/core/game_object.h"
#include "tests/game/level/level_fixture.h"

namespace level_test {
namespace {

// Runs the level code on the game's own assets by giving the fixture another asset folder and root
// template. Content is checked mostly by lower bounds and general rules, such as a least number of
// pieces or an empty error log, so it can grow without a change here. The last test plays a long
// stream of hits and compares the size of the effect pools before and after.
class ShippedContentTest : public LevelTest {
 protected:
  ShippedContentTest() : LevelTest(SQUADGUN_ASSET_DIR, "templates/level/level_root.json") {}
  // Errors count here as well as warnings, so a level builds cleanly only if neither was logged.
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const auto& e : const_cast<engine::World&>(world).events().peek())
      if (e.kind == "error" || e.kind == "warning") out.push_back(e.detail);
    return out;
  }
};

TEST_F(ShippedContentTest, CataloguesHoldEnoughDesignedContent) {
  const auto pieces = world.assets().data<game::PieceCatalog>("data/level/pieces.json");
  EXPECT_GE(pieces->presetPlatforms.size(), 3u);
  EXPECT_GE(pieces->startPlatforms.size(), 3u);
  EXPECT_GE(pieces->levelPlatforms.size(), 12u);
  EXPECT_GE(pieces->endPlatforms.size(), 3u);
  EXPECT_GE(pieces->bossPlatforms.size(), 2u);
  const auto sections = world.assets().data<game::BonusRoadData>("data/level/bonus_road.json");
  EXPECT_GE(sections->laneColors.size(), 8u);
  const auto& roads = sections->bonusRoadInfos;
  // Multipliers are in tenths, so the first road has to pay x1.0.
  EXPECT_EQ(roads.front().multiplier, 10);
  // With <= two equal neighbours already count as out of order, so the multipliers must rise from
  // road to road: 10, 12, 12 would fail.
  EXPECT_TRUE(std::is_sorted(roads.begin(), roads.end(), [](const auto& a, const auto& b) { return a.multiplier <= b.multiplier; }));
  EXPECT_TRUE(std::any_of(roads.begin(), roads.end(), [](const auto& r) { return r.obstacleType == game::ObstacleType::Wall; }));
  EXPECT_TRUE(std::any_of(roads.begin(), roads.end(), [](const auto& r) { return r.obstacleType == game::ObstacleType::Breakable; }));
}

TEST_F(ShippedContentTest, EveryKindOfLevelBuildsCleanly) {
  // Levels 0 and 2 lie below the least preset count of 3, level 3 is a boss level by the layout
  // rule and 4 is not, and 41 at step 2 takes its lanes from the lane list. Steps 3 and 5 bring in
  // the bonus roads.
  const struct { int level, step; } cases[] = {{0, 1}, {2, 3}, {3, 4}, {4, 5}, {41, 2}};
  for (const auto& c : cases) {
    removeLevel();
    // Throws away what was logged so far, including by the removal just before, so a complaint is
    // reported for the level that caused it.
    world.events().take();
    store("_level", c.level);
    store("_level_step", c.step);
    game::FinalPlatform& platform = finalPlatform();
    step(3);
    EXPECT_EQ(errors(), std::vector<std::string>{}) << "level " << c.level;
    EXPECT_GT(game::PlatformManager::Instance()->GetFinishDistance(), 100.0f) << "level " << c.level;
    EXPECT_GT(game::PlatformManager::Instance()->GetTreasureDistance(), 20.0f) << "level " << c.level;
    EXPECT_EQ(platform.IsRoadMode(), c.step == 3 || c.step == 5);
  }
}

// The fastest gun hits ten times a second; a barrel can break a row of blocks at once. The hit
// effects come from pools made at load, and such play never makes the pools grow.
TEST_F(ShippedContentTest, HitEffectPoolsMadeAtLoadOutlastAStreamOfHits) {
  game::PlatformManager& level = buildLevel();
  const auto sizes = [&] {
    return std::vector<std::size_t>{level.breakableEffectPool->poolObjects().size(),
                                    level.bloodEffectPool->poolObjects().size(),
                                    level.debrisEffectPool->poolObjects().size()};
  };
  const std::vector<std::size_t> atLoad = sizes();
  EXPECT_EQ(atLoad, std::vector<std::size_t>(3, std::size_t(level.effectPoolSize)));
  const glm::vec3 at{0.0f, 1.0f, 20.0f};
  // Eight bursts without a frame between them: none can end before the next is asked for, so the
  // pool must hold them all at once.
  for (int i = 0; i < 8; ++i) level.ShowDebrisEffect(at);
  for (int frame = 1; frame <= 360; ++frame) {
    // At 60 frames a second, each sixth frame makes ten hits a second. Over 360 frames, or six
    // seconds, that is 60 breakable and 60 blood effects, with 12 more bursts of debris.
    if (frame % 6 == 0) {
      level.ShowBreakableEffect(at);
      level.ShowBloodEffect(at);
    }
    if (frame % 30 == 0) level.ShowDebrisEffect(at);
    step();
  }
  EXPECT_EQ(sizes(), atLoad);
}

}  // namespace
}  // namespace level_test
