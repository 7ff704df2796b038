// Loose stickmen, money, the finish gate, the chest and the turning piece: each acts as it should, once.
#include "game/obstacles/collectable_money.h"
#include "game/obstacles/collectable_stickman.h"
#include "game/obstacles/finish_gate.h"
#include "game/obstacles/treasure_chest.h"
#include "game/obstacles/turn_obstacle.h"
#include "tests/game/obstacles/anim_probe.h"
#include "platform/core/transform.h"
#include "platform/physics/scene/collider.h"
#include "platform/physics/scene/rigidbody.h"
#include "tests/game/obstacles/obstacle_fixture.h"

namespace obstacles_test {
namespace {

class PickupTest : public ObstacleTest {};

TEST_F(PickupTest, AStickmanJoinsTheRunningSquadOnce) {
  engine::GameObject& stickman = spawn("stickman_pickup");
  step();
  touch(stickman);
  touch(stickman);
  EXPECT_EQ(squad->StickmanNumb(), 2);
  EXPECT_EQ(quest(1), 1);
  EXPECT_FALSE(stickman.activeSelf());
}

TEST_F(PickupTest, AStickmanTouchedWhileTheRunIsOffIsSpentInPlace) {
  squad->GameRun = false;
  engine::GameObject& stickman = spawn("stickman_pickup");
  step();
  touch(stickman);
  squad->GameRun = true;
  touch(stickman);
  EXPECT_EQ(squad->StickmanNumb(), 1);
  EXPECT_EQ(quest(1), 0);
  EXPECT_TRUE(stickman.activeSelf());
}

TEST_F(PickupTest, AStickmanPlacedInTheAirFalls) {
  engine::GameObject& low = spawn("stickman_pickup", glm::vec3(0, 1.5f, 0));
  engine::GameObject& high = spawn("stickman_pickup", glm::vec3(3, 2.0f, 0));
  step();
  EXPECT_TRUE(low.GetComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_FALSE(high.GetComponent<engine::Rigidbody>()->isKinematic);
}

// Loot thrown out of a block lands and comes to rest within a second on the road, not sliding on
// or drifting past the road's edge.
TEST_F(PickupTest, ThrownLootComesToRestOnTheRoadSoonAfterLanding) {
  engine::GameObject* floor = world.CreateObject("Road");
  floor->transform().setPosition({0.0f, -0.5f, 0.0f});
  auto* box = floor->AddComponent<engine::BoxCollider>();
  box->size = {40.0f, 1.0f, 400.0f};
  box->refresh();
  engine::GameObject& stickman = spawn("stickman_pickup", {-4.8f, 0.0f, 0.0f});  // clear of the money
  engine::GameObject& money = spawn("money", {0.0f, 0.0f, 0.0f});
  step();
  part<game::CollectableStickman>(stickman).Release(6.0f);
  part<game::CollectableMoney>(money).Release(6.0f);
  money.GetComponent<engine::Rigidbody>()->setVelocity({9.0f, 7.0f, 6.0f});  // thrown hard to the side
  stepSeconds(3.0f);
  for (engine::GameObject* loot : {&stickman, &money}) {
    const glm::vec3 v = loot->GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_LT(glm::length(glm::vec2(v.x, v.z)), 0.2f) << loot->name() << " at rest";
    EXPECT_LE(std::abs(loot->transform().position().x), 5.5f) << loot->name() << " on the road";
  }
}

// Besides a throw out of a block (above), a stickman placed in the air comes loose at its first
// frame and is braked on the road the same way, and so is money that lay on the road for a frame
// (taking no frame calls) before it was thrown.
struct LooseCase {
  const char* name;
  const char* pickup;
  glm::vec3 at;
  void (*loosen)(engine::GameObject&);  // after the first frame
};

void PrintTo(const LooseCase& c, std::ostream* os) { *os << c.name; }

class LoosePickup : public PickupTest, public ::testing::WithParamInterface<LooseCase> {};

TEST_P(LoosePickup, IsDraggedToRestOnTheRoad) {
  const LooseCase& c = GetParam();
  engine::GameObject* floor = world.CreateObject("Road");
  floor->transform().setPosition({0.0f, -0.5f, 0.0f});
  auto* box = floor->AddComponent<engine::BoxCollider>();
  box->size = {40.0f, 1.0f, 400.0f};
  box->refresh();
  engine::GameObject& loot = spawn(c.pickup, c.at);
  step();
  c.loosen(loot);
  auto* rb = loot.GetComponent<engine::Rigidbody>();
  ASSERT_FALSE(rb->isKinematic);
  rb->setVelocity({6.0f, 3.0f, 4.0f});  // thrown along the road and to the side
  stepSeconds(3.0f);
  const glm::vec3 v = rb->velocity();
  EXPECT_LT(glm::length(glm::vec2(v.x, v.z)), 0.2f) << "at rest";
  EXPECT_LE(std::abs(loot.transform().position().x), 5.5f) << "on the road";
}

INSTANTIATE_TEST_SUITE_P(
    Pickups, LoosePickup,
    ::testing::Values(
        LooseCase{"StickmanPlacedInTheAir", "stickman_pickup", {0, 2.5f, 0}, [](engine::GameObject&) {}},
        LooseCase{"MoneyLyingThenThrown", "money", {0, 0, 0},
                  [](engine::GameObject& o) { o.GetComponent<game::CollectableMoney>()->Release(6.0f); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickupTest, MoneyPaysTwoCoinsAndAQuestStepAndDisappears) {
  engine::GameObject& money = spawn("money");
  step();
  const int before = game->Coin();
  touch(money);
  EXPECT_EQ(game->Coin(), before + 2);
  EXPECT_EQ(quest(6), 1);
  EXPECT_FALSE(money.activeSelf());
}

TEST_F(PickupTest, TheFinishGateHandsTheRunOnOnce) {
  int reached = 0;
  game->OnPlayerReachFinish.add([&reached] { ++reached; });
  engine::GameObject& finish = spawn("finish_gate");
  step();
  touch(finish);
  touch(finish);
  EXPECT_EQ(reached, 1);
  EXPECT_TRUE(squad->IsFinish);
  EXPECT_FALSE(part<game::FinishGate>(finish).isActive);
}

TEST_F(PickupTest, TheChestOpensAndWinsOnce) {
  engine::GameObject& chest = spawn("chest");
  step();
  auto& treasure = part<game::TreasureChest>(chest);
  touch(chest);
  EXPECT_FALSE(treasure.isActive);
  EXPECT_EQ(CurrentStateOf(treasure.chestAnimator), "Open");
  EXPECT_FALSE(squad->GameRun);
  EXPECT_EQ(squad->currentAnimState, "dance");
  EXPECT_EQ(game->IncomeMultiplier(), 120);
  touch(chest);
  EXPECT_EQ(quest(9), 1);
}

TEST_F(PickupTest, TheTurningPieceSpinsAtSixtyDegreesASecondAndShowsPickupsOneTimeInThree) {
  int shown = 0;
  constexpr int kPieces = 300;
  for (int i = 0; i < kPieces; ++i) {
    engine::GameObject& piece = spawn("spinner");
    step();
    if (part<game::TurnObstacle>(piece).collectables->activeSelf()) ++shown;
    world.Destroy(&piece);
  }
  EXPECT_GT(shown, kPieces / 3 - 30);
  EXPECT_LT(shown, kPieces / 3 + 30);

  engine::GameObject& piece = spawn("spinner");
  step();
  const float before = piece.transform().localEulerAngles().y;
  stepSeconds(0.5f);
  EXPECT_NEAR(piece.transform().localEulerAngles().y - before, 30.0f, 1.0f);
}

}  // namespace
}  // namespace obstacles_test
