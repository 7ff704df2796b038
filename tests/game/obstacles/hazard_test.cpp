// Hazards: a share of the gun's capacity lost, the run lost on the last stickman, the bonus road won.
#include "game/obstacles/breakable_obstacle.h"
#include "game/obstacles/obstacle.h"
#include "game/obstacles/safe_deposit_box.h"
#include "platform/core/transform.h"
#include "tests/game/obstacles/obstacle_fixture.h"

namespace obstacles_test {
namespace {

struct ShareCase {
  int capacity;
  int removed;
};

class HazardShareTest : public ObstacleTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(HazardShareTest, TakesThirtyPercentOfTheGunsCapacityAtLeastOne) {
  gun->stickmanCapacity = GetParam().capacity;
  growSquadTo(12);
  engine::GameObject& saw = spawn("hazard");
  step();
  touch(saw);
  EXPECT_EQ(squad->StickmanNumb(), 12 - GetParam().removed);
  EXPECT_TRUE(squad->GameRun);
}

INSTANTIATE_TEST_SUITE_P(Capacities, HazardShareTest,
                         ::testing::Values(ShareCase{3, 1}, ShareCase{10, 3}, ShareCase{1, 1}, ShareCase{20, 6}),
                         [](const auto& info) { return "Capacity" + std::to_string(info.param.capacity); });

class HazardTest : public ObstacleTest {};

TEST_F(HazardTest, ActsOnItsFirstContactOnly) {
  gun->stickmanCapacity = 10;
  growSquadTo(12);
  engine::GameObject& saw = spawn("hazard");
  step();
  touch(saw);
  touch(saw);
  EXPECT_EQ(squad->StickmanNumb(), 9);
  EXPECT_FALSE(part<game::Obstacle>(saw).isActive);
}

TEST_F(HazardTest, ALastStickmanLosesTheRunOnce) {
  engine::GameObject& first = spawn("hazard");
  engine::GameObject& second = spawn("hazard", glm::vec3(0, 0, 5));
  step();
  touch(first);
  EXPECT_FALSE(squad->GameRun);
  EXPECT_EQ(squad->currentAnimState, "die");
  squad->currentAnimState = "idle";
  touch(second);
  EXPECT_EQ(squad->currentAnimState, "idle");
  EXPECT_EQ(squad->StickmanNumb(), 1);
  stepSeconds(1.6f);
  EXPECT_EQ(popupsAsked("level_failed"), 1);
}

TEST_F(HazardTest, OnTheBonusRoadItWinsAndHidesTheBlockItBelongsTo) {
  growSquadTo(5);
  squad->IsFinish = true;
  engine::GameObject& block = spawn("block_final_low");
  placeOnBonusRoad(block, 25);
  step();
  touch(block);
  EXPECT_EQ(game->IncomeMultiplier(), 25);
  EXPECT_EQ(game->Level(), 1);
  auto& breakable = part<game::BreakableObstacle>(block);
  EXPECT_FALSE(breakable.model->activeSelf());
  EXPECT_FALSE(breakable.moneyParent->gameObject().activeSelf());
  EXPECT_FALSE(squad->GameRun);
  EXPECT_EQ(squad->currentAnimState, "dance");
  EXPECT_EQ(squad->StickmanNumb(), 5);
}

TEST_F(HazardTest, TwoBonusRoadBlocksTouchedTogetherEndTheRunOnce) {
  growSquadTo(5);
  squad->IsFinish = true;
  engine::GameObject& left = spawn("block_final_low", {-2.25f, 0, 0});
  engine::GameObject& right = spawn("block_final_low", {2.25f, 0, 0});
  placeOnBonusRoad(left, 25);
  placeOnBonusRoad(right, 25);
  step();
  touch(left);
  touch(right);
  EXPECT_EQ(game->Level(), 1) << "levelled up once";
  EXPECT_EQ(quest(7), 1);
  stepSeconds(3.2f);
  EXPECT_EQ(popupsAsked("level_cleared"), 1);
}

TEST_F(HazardTest, OnTheBonusRoadASafeHazardIsHidden) {
  squad->IsFinish = true;
  engine::GameObject& safe = spawn("safe");
  step();
  touch(safe);
  EXPECT_FALSE(safe.activeSelf());
  EXPECT_EQ(squad->currentAnimState, "dance");
}

}  // namespace
}  // namespace obstacles_test
