// The final platform: mode choice, bonus roads with their walls and blocks, bonus lanes and the pay-out.
#include <gtest/gtest.h>

#include "game/level/bonus_lane.h"
#include "game/level/bonus_road.h"
#include "game/level/final_platform.h"
#include "game/level/platform_manager.h"
#include "game/obstacles/wall_obstacle.h"
#include "platform/core/game_object.h"
#include "platform/physics/scene/collider.h"
#include "platform/scene/label3d.h"
#include "platform/scene/mesh_renderer.h"
#include "tests/game/level/level_fixture.h"

namespace level_test {
namespace {

// Builds final platforms at chosen stored levels and level steps and checks which layout they
// take, a row of bonus roads or a row of bonus lanes, with its labels, colours, spacing and
// pay-out. Tests start from platformFor, which clears the level before, writes the store and has
// the fixture build a new one. Road tests then find the BonusRoad objects through the world, while
// lane tests use the platform's own bonusLanes.
class FinalPlatformTest : public LevelTest {
 protected:
  // The final platform built for this stored level and step, replacing any built before.
  game::FinalPlatform& platformFor(int level, int step, int levelMode = 0) {
    // The old level has to go first: roads() searches the whole world and would count its sections
    // with the new ones. Store and level mode must be set before finalPlatform(), which builds
    // from them.
    removeLevel();
    store("_level", level);
    store("_level_step", step);
    gameManager->SetLevelMode(levelMode);
    return finalPlatform();
  }
  std::vector<game::BonusRoad*> roads() {
    std::vector<game::BonusRoad*> out;
    world.FindObjectsOfType(out);
    return out;
  }
  static engine::GameObject& child(game::FinalPlatform& platform, const char* name) {
    return platform.transform().find(name)->gameObject();
  }
  // Enters `lane` with an object tagged `tag`.
  void touch(game::BonusLane& lane, const char* tag) {
    // The trigger callback is called directly, so no overlap in the physics world is needed. Each
    // call makes a new object, so a lane can't recognise a second touch by the object that made
    // it.
    engine::GameObject* squad = world.CreateObject("Squad");
    squad->setTag(tag);
    lane.OnTriggerEnter(*squad->AddComponent<engine::BoxCollider>());
  }
};

TEST_F(FinalPlatformTest, LevelStepAndBonusLevelChooseLanesOrRoads) {
  // In mode 0 only steps 3 and 5 give roads; the last case shows mode 1 giving roads at step 1,
  // which would otherwise give lanes.
  const struct { int step, mode; bool roads; } cases[] = {{1, 0, false}, {2, 0, false}, {3, 0, true}, {4, 0, false}, {5, 0, true}, {1, 1, true}};
  for (const auto& c : cases) {
    game::FinalPlatform& platform = platformFor(0, c.step, c.mode);
    EXPECT_EQ(platform.IsRoadMode(), c.roads) << "step " << c.step << " mode " << c.mode;
    EXPECT_EQ(roads().empty(), !c.roads);
    EXPECT_EQ(platform.bonusLanes.empty(), c.roads);
    EXPECT_EQ(child(platform, "RoadCenter").activeSelf(), !c.roads);
  }
}

TEST_F(FinalPlatformTest, TwentyRoadsUpToLevelTwentyThenTheWholeCatalogue) {
  // No roads exist before the first build, so the counts below come from platformFor alone.
  EXPECT_EQ(roads().size(), 0u);
  game::FinalPlatform& upTo20 = platformFor(20, 3);
  EXPECT_EQ(roads().size(), 20u);
  // Road i stands at 10 + 10 * i, so the last of twenty is at 200 and the treasure zone lies 15
  // beyond it.
  EXPECT_FLOAT_EQ(child(upTo20, "TreasureZone").transform().localPosition().z, 215.0f);
  platformFor(21, 3);
  EXPECT_EQ(roads().size(), 22u);
}

TEST_F(FinalPlatformTest, WallResistancesGrowThreeFiveSevenTimesAlongTheRoad) {
  store("_wall_resistance", 10);
  platformFor(0, 5);
  // Roads without a wall give null and add nothing. The result is compared in order, so the test
  // also relies on FindObjectsOfType listing the roads from near to far.
  auto resistances = [this] {
    std::vector<int> out;
    for (game::BonusRoad* road : roads())
      if (auto* wall = road->gameObject().GetComponentInChildren<game::WallObstacle>()) out.push_back(wall->resistance);
    return out;
  };
  EXPECT_EQ(resistances(), (std::vector<int>{30, 50, 70}));
  step();
  EXPECT_EQ(resistances(), (std::vector<int>{30, 50, 70})) << "the walls' first frame keeps the bonus-road resistance";
}

TEST_F(FinalPlatformTest, RoadSetupNamesLabelsAndPlacesItsBlocks) {
  platformFor(0, 3);
  const std::vector<game::BonusRoad*> built = roads();
  // This has to stop the test on failure, because the lines below index `built` up to 12.
  ASSERT_EQ(built.size(), 20u);
  // Labels show the multiplier in tenths. Road 3 has 16, which reads x1.6 and lies below 30, so it
  // gets low blocks; road 12 has 34, which reads x3.4 and lies between 30 and 59, so it gets
  // middle blocks.
  const struct { int road; const char* label; const char* block; } cases[] = {{3, "x1.6", "Block_low"}, {12, "x3.4", "Block_middle"}};
  for (const auto& c : cases) {
    game::BonusRoad& road = *built[c.road];
    EXPECT_EQ(road.gameObject().name(), "Road_" + std::to_string(c.road));
    EXPECT_FLOAT_EQ(road.transform().localPosition().z, 10.0f + 10.0f * float(c.road));
    EXPECT_EQ(road.textMultiplier->text(), c.label);
    ASSERT_EQ(road.obstacleParent->childCount(), 3u);
    const float xs[] = {4.5f, 0.0f, -4.5f};
    for (int i = 0; i < 3; ++i) {
      const engine::Transform& block = *road.obstacleParent->child(i);
      EXPECT_EQ(block.gameObject().name(), c.block);
      EXPECT_FLOAT_EQ(block.localPosition().x, xs[i]);
      EXPECT_FLOAT_EQ(block.localPosition().z, 3.0f);
    }
  }
  EXPECT_FLOAT_EQ(built[4]->lane->GetComponent<engine::MeshRenderer>()->color().r, 0.4f);
}

TEST_F(FinalPlatformTest, ReachedRoadPaysItsMultiplierAndFlashes) {
  store("_income", 7);
  platformFor(0, 3);
  game::BonusRoad& road = *roads()[17];
  // Taken before ActivateBonus, since the flash changes this same colour.
  const glm::vec4 before = road.lane->GetComponent<engine::MeshRenderer>()->color();
  road.ActivateBonus();
  // The multiplier is in tenths: 7 * 44 / 10 is 30.8, and the coins earned are cut to 30.
  EXPECT_EQ(gameManager->IncomeMultiplier(), 44);
  EXPECT_EQ(gameManager->EarnedCoin(), 30);
  step(3);
  EXPECT_GT(road.lane->GetComponent<engine::MeshRenderer>()->color().r, before.r);
}

TEST_F(FinalPlatformTest, LanesComeFromTheRoadListUpToLevelFortyThenFromTheLaneList) {
  game::FinalPlatform& at40 = platformFor(40, 1);
  // Level 40 is the last that takes its lanes from the road list, one for each of its 22 entries,
  // which is why they carry the name Road_ and the road multipliers.
  ASSERT_EQ(at40.bonusLanes.size(), 22u);
  EXPECT_EQ(at40.bonusLanes[3]->gameObject().name(), "Road_3");
  EXPECT_EQ(at40.bonusLanes[3]->lanes[0]->GetComponentInChildren<engine::Label3D>()->text(), "x1.6");
  // Lane colours start at palette entry 5 and wrap after 8: lane 0 takes entry 5 (red 0.5), lane 3
  // takes (5 + 3) % 8 = 0 (red 0.0).
  EXPECT_FLOAT_EQ(at40.bonusLanes[0]->lanes[1]->GetComponentInChildren<engine::MeshRenderer>()->color().r, 0.5f);
  EXPECT_FLOAT_EQ(at40.bonusLanes[3]->lanes[1]->GetComponentInChildren<engine::MeshRenderer>()->color().r, 0.0f);
  // Lanes are 3 apart, so 22 of them need a strip 66 long. Centred at 1.5 * 22 + 5 = 38 it runs
  // from 5 to 71, and the treasure zone stands 10 further on at 81.
  EXPECT_FLOAT_EQ(child(at40, "RoadCenter").transform().localPosition().z, 1.5f * 22 + 5);
  EXPECT_EQ(child(at40, "RoadCenter").transform().localScale(), glm::vec3(2, 1, 66));
  EXPECT_FLOAT_EQ(child(at40, "TreasureZone").transform().localPosition().z, 3.0f * 22 + 15);

  // One level later the lane list takes over, with 5 entries in the test assets; lane 2 stands at
  // 5 + 3 * 2 = 11.
  game::FinalPlatform& at41 = platformFor(41, 1);
  ASSERT_EQ(at41.bonusLanes.size(), 5u);
  EXPECT_EQ(at41.bonusLanes[2]->gameObject().name(), "Lane_2");
  EXPECT_FLOAT_EQ(at41.bonusLanes[2]->transform().localPosition().z, 11.0f);
}

TEST_F(FinalPlatformTest, LanesPopUpInAWave) {
  game::FinalPlatform& platform = platformFor(0, 1);
  // Half a second passes without a call to ShowBonusLanes, and the lanes must still wait at a
  // scale of 0.1.
  step(30);
  EXPECT_FLOAT_EQ(platform.bonusLanes[0]->lanes[0]->transform().localScale().x, 0.1f);
  platform.ShowBonusLanes();
  step(30);
  EXPECT_NEAR(platform.bonusLanes[0]->lanes[0]->transform().localScale().x, 1.0f, 1e-4f);
  // The same half second that brings lane 0 to full size leaves lane 10 untouched, which is what
  // makes it a wave.
  EXPECT_FLOAT_EQ(platform.bonusLanes[10]->lanes[0]->transform().localScale().x, 0.1f);
}

TEST_F(FinalPlatformTest, EachLaneIsPassedOnceAndOnlyByTheSquad) {
  game::FinalPlatform& platform = platformFor(0, 1);
  step();
  touch(*platform.bonusLanes[0], "Untagged");
  EXPECT_EQ(platform.passedLanes, 0);
  touch(*platform.bonusLanes[0], "Player");
  // The second touch of lane 0 must not count: three touches by the squad on two lanes give 2.
  touch(*platform.bonusLanes[0], "Player");
  touch(*platform.bonusLanes[1], "Player");
  EXPECT_EQ(platform.passedLanes, 2);
}

TEST_F(FinalPlatformTest, HighlightPaysTheLaneFromTheListTheLanesWereBuiltFrom) {
  store("_income", 100);
  game::FinalPlatform& platform = platformFor(0, 2);
  // Set directly instead of touching lanes. Three lanes passed means that the last one passed,
  // index 2, is highlighted.
  platform.passedLanes = 3;
  platform.HighlightLane();
  // Lane 2 shows road entry 2 (x1.4); the lane list holds x1.3 at that index.
  EXPECT_EQ(platform.bonusLanes[2]->lanes[0]->GetComponentInChildren<engine::Label3D>()->text(), "x1.4");
  // 100 * 14 / 10 = 140. Paid from the lane list, the same index would give 13 and 130 coins.
  EXPECT_EQ(gameManager->IncomeMultiplier(), 14);
  EXPECT_EQ(gameManager->EarnedCoin(), 140);
  step(3);
  EXPECT_GT(platform.bonusLanes[2]->lanes[0]->GetComponentInChildren<engine::MeshRenderer>()->color().g, 0.2f);
}

TEST_F(FinalPlatformTest, SquadSpentOnTheFirstLaneHighlightsNothingAndPaysTheLowestMultiplier) {
  store("_income", 100);
  game::FinalPlatform& platform = platformFor(41, 4);
  step(30);
  // No lane was touched, so passedLanes is still 0 and no lane is chosen. The lowest multiplier of
  // the lane list, 11, then pays 100 * 11 / 10 = 110.
  platform.HighlightLane();
  EXPECT_EQ(gameManager->IncomeMultiplier(), 11);
  EXPECT_EQ(gameManager->EarnedCoin(), 110);
  step(3);
  // Each strip is checked, as a highlight on the wrong lane would be as much a failure as one on
  // the first. The strips' own reds lie below the bound.
  for (const auto& lane : platform.bonusLanes)
    for (const auto& strip : lane->lanes) EXPECT_LT(strip->GetComponentInChildren<engine::MeshRenderer>()->color().r, 0.75f);
}

}  // namespace
}  // namespace level_test
