// The escaping giant: its load by level, the escape and release on hits, death and vanishing.
#include "game/level/platform_manager.h"
#include "game/obstacles/collectable_stickman.h"
#include "game/obstacles/finish_gate.h"
#include "game/obstacles/giant_escaping.h"
#include "tests/game/obstacles/anim_probe.h"
#include "platform/core/asset_library.h"
#include "platform/core/transform.h"
#include "platform/physics/scene/rigidbody.h"
#include "tests/game/obstacles/obstacle_fixture.h"

namespace obstacles_test {
namespace {

struct LoadCase {
  int level;
  int stickmen;
};

class GiantLoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(GiantLoadTest, CarriesMoreStickmenAtHigherLevels) {
  EXPECT_EQ(game::GiantEscaping::LoadForLevel(GetParam().level), GetParam().stickmen);
}

INSTANTIATE_TEST_SUITE_P(Levels, GiantLoadTest,
                         ::testing::Values(LoadCase{0, 10}, LoadCase{20, 10}, LoadCase{21, 15}, LoadCase{40, 15},
                                           LoadCase{41, 20}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

class GiantTest : public ObstacleTest {
 protected:
  void SetUp() override {
    ObstacleTest::SetUp();
    auto* level = world.CreateObject("Level")->AddComponent<game::PlatformManager>();
    level->stickmanTemplate = &world.assets().prototype("templates/obstacles/stickman_pickup.json");
  }

  game::GiantEscaping& spawnGiant(int storedLevel, glm::vec3 at = glm::vec3(0, 0, 30)) {
    game->SetLevel(storedLevel);
    engine::GameObject& object = spawn("giant", at);
    step();
    return part<game::GiantEscaping>(object);
  }
};

TEST_F(GiantTest, LoadsHiddenStickmenForTheStoredLevel) {
  game::GiantEscaping& giant = spawnGiant(21);
  ASSERT_EQ(giant.stickmans.size(), 15u);
  for (const auto& stickman : giant.stickmans) {
    EXPECT_FALSE(stickman->gameObject().activeSelf());
    EXPECT_EQ(stickman->transform().parent(), giant.stickmanParent.get());
  }
}

TEST_F(GiantTest, AHitTurnsItToEscapeShrinksItAndThrowsStickmenByTheMultiplier) {
  game::GiantEscaping& giant = spawnGiant(0);
  game::CollectableStickman* first = giant.stickmans.front().get();
  giant.Hit(3);
  EXPECT_TRUE(giant.isEscaping);
  EXPECT_EQ(giant.stamina, 17);
  EXPECT_NEAR(giant.giant->localScale().x, 0.925f, 1e-5f);
  EXPECT_EQ(CurrentStateOf(giant.animator), "run");
  EXPECT_EQ(giant.stickmans.size(), 7u);
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_EQ(first->transform().parent(), nullptr);
  EXPECT_FALSE(first->GetComponent<engine::Rigidbody>()->isKinematic);

  const float z = giant.transform().position().z;
  stepSeconds(0.5f);
  EXPECT_NEAR(giant.transform().position().z, z + 5.0f, 0.3f);
}

// A thrown stickman comes down on the road ahead of the running squad and near its lane, so the
// squad catches it by running on, wherever the giant is within the gun's reach when it is hit.
TEST_F(GiantTest, ThrownStickmenLandAheadOfTheRunningSquadInReach) {
  for (float giantAhead : {20.0f, 30.0f}) {
    squad->transform().setPosition({2.0f, 0.0f, 0.0f});
    game::GiantEscaping& giant = spawnGiant(0, {0.0f, 0.0f, giantAhead});
    game::CollectableStickman* thrown = giant.stickmans.front().get();
    giant.Hit(1);
    for (int frame = 0; frame < 600 && thrown->transform().position().y > 0.0f; ++frame) step();
    const glm::vec3 squadAt = squad->transform().position();
    const glm::vec3 landed = thrown->transform().position();
    EXPECT_NEAR(landed.y, 0.0f, 0.3f) << "giant " << giantAhead << " ahead";
    EXPECT_GT(landed.z - squadAt.z, 2.0f) << "ahead of the squad; giant " << giantAhead << " ahead";
    EXPECT_LT(landed.z - squadAt.z, 6.0f) << "in reach; giant " << giantAhead << " ahead";
    EXPECT_LE(std::abs(landed.x - squadAt.x), 1.1f) << "near its lane; giant " << giantAhead << " ahead";
    world.Destroy(&giant.gameObject());
    world.Destroy(&thrown->gameObject());
    step();
  }
}

TEST_F(GiantTest, DiesWhenItsStaminaIsUsedUpAndStopsReleasingWhenEmpty) {
  game::GiantEscaping& giant = spawnGiant(0);
  for (int i = 0; i < 19; ++i) giant.Hit(1);
  EXPECT_FALSE(giant.isDead);
  EXPECT_EQ(quest(2), 0);
  giant.Hit(1);
  EXPECT_TRUE(giant.isDead);
  EXPECT_FALSE(giant.isEscaping);
  EXPECT_EQ(quest(2), 1);
  EXPECT_EQ(CurrentStateOf(giant.animator), "die");
  EXPECT_FALSE(part<engine::CapsuleCollider>(giant.gameObject()).enabled());
  EXPECT_TRUE(giant.stickmans.empty());
  giant.ReleaseStickman();
  giant.ChangeAnimation("run");
  EXPECT_EQ(CurrentStateOf(giant.animator), "die");
}

TEST_F(GiantTest, VanishesWithItsLoadWhenAHazardIsJustAhead) {
  game::GiantEscaping& giant = spawnGiant(0);
  engine::Ref<engine::GameObject> carried(&giant.stickmans.back()->gameObject());
  engine::Ref<game::GiantEscaping> handle(&giant);
  spawn("hazard", glm::vec3(0, 0, 32.5f));
  step(2);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(carried);
}

TEST_F(GiantTest, IsRemovedWhenItReachesTheFinishGate) {
  game::GiantEscaping& giant = spawnGiant(0);
  engine::Ref<game::GiantEscaping> handle(&giant);
  engine::GameObject& finish = spawn("finish_gate", glm::vec3(0, 0, 40));
  step();
  part<game::FinishGate>(finish).OnTriggerEnter(part<engine::CapsuleCollider>(giant.gameObject()));
  step();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(squad->IsFinish);
}

}  // namespace
}  // namespace obstacles_test
