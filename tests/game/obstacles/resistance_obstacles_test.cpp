// Blocks, barrels, walls and safes: starting resistance, wear-down, breaking and what it releases.
#include <climits>

#include "game/obstacles/breakable_obstacle.h"
#include "game/obstacles/collectable_money.h"
#include "game/obstacles/collectable_stickman.h"
#include "game/obstacles/explosive_obstacle.h"
#include "game/obstacles/safe_deposit_box.h"
#include "game/obstacles/wall_obstacle.h"
#include "platform/core/transform.h"
#include "platform/physics/scene/rigidbody.h"
#include "platform/scene/label3d.h"
#include "tests/game/obstacles/obstacle_fixture.h"

namespace obstacles_test {
namespace {

bool thrown(const engine::Component& pickup) {
  const auto* body = pickup.GetComponent<engine::Rigidbody>();
  return body && !body->isKinematic && !pickup.transform().parent();
}

class ResistanceObstacleTest : public ObstacleTest {};

TEST_F(ResistanceObstacleTest, ABlockWearsDownThenBreaksOnceReleasingItsPickups) {
  game->SetBreakableResistance(30);
  engine::GameObject& object = spawn("block");
  step();
  auto& block = part<game::BreakableObstacle>(object);
  EXPECT_EQ(block.resistance, 30);
  EXPECT_EQ(block.textResistance->text(), "30");
  block.DecreaseResistance(12);
  EXPECT_EQ(block.textResistance->text(), "18");
  EXPECT_TRUE(block.model->activeSelf());
  EXPECT_EQ(quest(3), 0);
  block.DecreaseResistance(25);
  EXPECT_EQ(quest(3), 1);
  EXPECT_FALSE(block.model->activeSelf());
  EXPECT_FALSE(block.textResistance->enabled());
  EXPECT_FALSE(part<engine::CapsuleCollider>(object).enabled());
  ASSERT_EQ(block.moneys.size(), 3u);
  ASSERT_EQ(block.stickmans.size(), 2u);
  for (const auto& money : block.moneys) EXPECT_TRUE(thrown(*money));
  for (const auto& stickman : block.stickmans) EXPECT_TRUE(thrown(*stickman));
}

TEST_F(ResistanceObstacleTest, ABonusRoadBlockPaysItsTotalWhenThePileArrives) {
  game->SetBreakableResistance(10);
  engine::GameObject& object = spawn("block_final_mid");
  step();
  auto& block = part<game::BreakableObstacle>(object);
  EXPECT_EQ(block.resistance, 10 * block.resistanceMultiplier);
  const int before = game->Coin();
  block.DecreaseResistance(block.resistance);
  EXPECT_EQ(block.moneyParent->parent(), &squad->transform());
  EXPECT_EQ(game->Coin(), before);
  stepSeconds(0.6f);
  EXPECT_EQ(game->Coin(), before + block.totalMoney);
  EXPECT_FALSE(block.moneyParent->gameObject().activeSelf());
}

TEST_F(ResistanceObstacleTest, HighStoredValuesSaturateInsteadOfOverflowing) {
  game->SetBreakableResistance(INT_MAX / 4);
  game->SetWallResistance(INT_MAX / 2);
  game->SetSafeResistance(INT_MAX / 2 + 1);
  engine::GameObject& block = spawn("block_final_high");
  engine::GameObject& wall = spawn("wall");
  engine::GameObject& finalWall = spawn("wall_final");
  engine::GameObject& safe = spawn("safe");
  part<game::WallObstacle>(finalWall).SetResistance(9);
  step();
  EXPECT_EQ(part<game::BreakableObstacle>(block).resistance, INT_MAX);
  EXPECT_GE(part<game::WallObstacle>(wall).resistance, INT_MAX / 2);
  EXPECT_EQ(part<game::WallObstacle>(finalWall).resistance, INT_MAX);
  EXPECT_GE(part<game::SafeDepositBox>(safe).resistance, INT_MAX / 2 + 1);
  EXPECT_EQ(part<game::WallObstacle>(finalWall).textResistance->text(), "2.1B");
}

TEST_F(ResistanceObstacleTest, ABarrelBreaksEveryBlockInItsRadiusAndNothingElse) {
  game->SetExplosiveResistance(10);
  engine::GameObject& barrel = spawn("barrel");
  engine::GameObject& near = spawn("block", glm::vec3(3, 0, 0));
  engine::GameObject& alsoNear = spawn("block", glm::vec3(-3, 0, 4));
  engine::GameObject& far = spawn("block", glm::vec3(0, 0, 12));
  engine::GameObject& wall = spawn("wall", glm::vec3(0, 0, -4));
  step();
  auto& explosive = part<game::ExplosiveObstacle>(barrel);
  EXPECT_GE(explosive.resistance, 10);
  EXPECT_LT(explosive.resistance, 20);
  const int wallResistance = part<game::WallObstacle>(wall).resistance;
  explosive.DecreaseResistance(explosive.resistance);
  EXPECT_FALSE(explosive.model->activeSelf());
  EXPECT_FALSE(part<game::BreakableObstacle>(near).model->activeSelf());
  EXPECT_FALSE(part<game::BreakableObstacle>(alsoNear).model->activeSelf());
  EXPECT_TRUE(part<game::BreakableObstacle>(far).model->activeSelf());
  EXPECT_EQ(part<game::WallObstacle>(wall).resistance, wallResistance);
  EXPECT_EQ(quest(3), 3);
  EXPECT_EQ(quest(4), 1);
  for (const auto& money : part<game::BreakableObstacle>(near).moneys) EXPECT_TRUE(thrown(*money));
}

TEST_F(ResistanceObstacleTest, ABarrelLabelShowsTwoDecimals) {
  game->SetExplosiveResistance(1000);
  engine::GameObject& barrel = spawn("barrel");
  step();
  auto& explosive = part<game::ExplosiveObstacle>(barrel);
  explosive.DecreaseResistance(explosive.resistance - 1500);
  EXPECT_EQ(explosive.textResistance->text(), "1.50K");
}

TEST_F(ResistanceObstacleTest, AStandingWallFailsTheRunOnceAndABrokenOneLetsThroughCrumbling) {
  engine::GameObject& standing = spawn("wall");
  engine::GameObject& broken = spawn("wall", glm::vec3(0, 0, 10));
  step();
  auto& toBreak = part<game::WallObstacle>(broken);
  toBreak.DecreaseResistance(toBreak.resistance);
  EXPECT_EQ(quest(8), 1);
  EXPECT_FALSE(toBreak.textResistance->gameObject().activeSelf());
  EXPECT_FALSE(part<engine::BoxCollider>(broken).enabled());
  EXPECT_FALSE(toBreak.bricks.front()->GetComponent<engine::Rigidbody>()->isKinematic);
  stepSeconds(1.6f);
  for (const auto& brick : toBreak.bricks) EXPECT_FALSE(brick);

  touch(standing);
  EXPECT_FALSE(squad->GameRun);
  EXPECT_EQ(squad->currentAnimState, "die");
  squad->currentAnimState = "idle";
  touch(standing);
  EXPECT_EQ(squad->currentAnimState, "idle");
  stepSeconds(1.6f);
  EXPECT_EQ(popupsAsked("level_failed"), 1);
}

TEST_F(ResistanceObstacleTest, ABonusRoadWallEndsTheRunAsAWin) {
  engine::GameObject& wall = spawn("wall_final");
  placeOnBonusRoad(wall, 45);
  part<game::WallObstacle>(wall).SetResistance(3);
  step();
  squad->IsFinish = true;
  touch(wall);
  EXPECT_FALSE(squad->GameRun);
  EXPECT_EQ(squad->currentAnimState, "dance");
  EXPECT_EQ(game->IncomeMultiplier(), 45);
  EXPECT_EQ(game->Level(), 1);
}

TEST_F(ResistanceObstacleTest, AMainRoadSafeThrowsItsMoneyHalfASecondAfterOpening) {
  game->SetSafeResistance(10);
  engine::GameObject& object = spawn("safe");
  step();
  auto& safe = part<game::SafeDepositBox>(object);
  EXPECT_GE(safe.resistance, 10);
  EXPECT_LT(safe.resistance, 20);
  safe.DecreaseResistance(safe.resistance);
  EXPECT_EQ(quest(5), 1);
  EXPECT_FALSE(safe.textResistance->gameObject().activeSelf());
  EXPECT_FALSE(part<engine::BoxCollider>(object).enabled());
  stepSeconds(0.4f);
  EXPECT_FALSE(thrown(*safe.moneys.front()));
  stepSeconds(0.2f);
  for (const auto& money : safe.moneys) EXPECT_TRUE(thrown(*money));
}

TEST_F(ResistanceObstacleTest, ABonusRoadSafePaysTwoCoinsPerHeldMoney) {
  game->SetSafeResistance(10);
  engine::GameObject& object = spawn("safe");
  auto& safe = part<game::SafeDepositBox>(object);
  safe.inFinal = true;
  safe.resistanceMultiplier = 3;
  // The pile flies through the squad: its items are paid by the safe, not picked up one by one.
  for (const auto& money : safe.moneys) money->setEnabled(false);
  step();
  EXPECT_EQ(safe.resistance, 30);
  const int before = game->Coin();
  safe.DecreaseResistance(30);
  stepSeconds(0.6f);
  EXPECT_EQ(game->Coin(), before + 2 * int(safe.moneys.size()));
}

}  // namespace
}  // namespace obstacles_test
