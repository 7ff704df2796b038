// The squad template as the game scene uses it: the player object, the main player and the 14
// gun stages in ascending order, each able to show its skin and fire.
#include "game/player/bullet.h"
#include "game/player/gun_skin.h"
#include "platform/core/asset_library.h"
#include "platform/physics/scene/collider.h"
#include "platform/physics/scene/rigidbody.h"
#include "tests/game/player/squad_fixture.h"

namespace player_test {
namespace {

// Number of gun stages the template must hold; the tests use it as the bound when they index the
// guns.
constexpr int kGunStages = 14;

class SquadTemplateTest : public SquadTest {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can use squad without a
  // null check.
  void SetUp() override {
    SquadTest::SetUp();
    engine::GameObject* object = world.Instantiate(world.assets().prototype("templates/player/squad.json"));
    squad = object->GetComponent<game::PlayerController>();
    ASSERT_NE(squad, nullptr);
  }
};

TEST_F(SquadTemplateTest, IsTheTaggedKinematicPlayerOnTheSquadLayer) {
  const engine::GameObject& object = squad->gameObject();
  EXPECT_TRUE(object.CompareTag("Player"));
  EXPECT_EQ(object.layer(), 6);
  ASSERT_NE(object.GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_TRUE(object.GetComponent<engine::Rigidbody>()->isKinematic);
  ASSERT_NE(object.GetComponent<engine::Collider>(), nullptr);
  EXPECT_TRUE(object.GetComponent<engine::Collider>()->isTrigger);
  EXPECT_NE(squad->mainPlayer, nullptr);
  EXPECT_EQ(squad->effects.size(), 4u);
}

TEST_F(SquadTemplateTest, GunStagesGrowInSizeAndCapacity) {
  // The size check is fatal because the loop below indexes all 14 places.
  ASSERT_EQ(int(squad->guns.size()), kGunStages);
  EXPECT_LE(squad->guns[0]->RequiredStickman(), 2) << "switching down never goes below gun 0";
  // Starts at 1 because each gun is compared with the one before it.
  for (int i = 1; i < kGunStages; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(squad->guns[i]->RequiredStickman(), squad->guns[i - 1]->RequiredStickman());
    EXPECT_GT(squad->guns[i]->StickmanCapacity(), squad->guns[i - 1]->StickmanCapacity());
  }
  for (const auto& gun : squad->guns) {
    SCOPED_TRACE(gun->gameObject().name());
    EXPECT_FALSE(gun->gameObject().activeSelf());
    // Fatal, since the next line reads through skin.
    ASSERT_TRUE(gun->skin);
    EXPECT_EQ(gun->skin->PartCount(), gun->StickmanCapacity()) << "one drawn stickman per place";
    EXPECT_TRUE(gun->firingPoint);
    EXPECT_TRUE(gun->bulletTemplate);
  }
}

TEST_F(SquadTemplateTest, EveryGunAssemblesAndFiresAtATarget) {
  step();
  makeTarget("Untagged", {0.0f, 1.3f, 14.0f}, glm::vec3(12.0f, 6.0f, 2.0f));
  // With the run on but the speed at zero the squad stays put, so the target at z 14 is equally
  // far away for each of the 14 guns.
  squad->GameRun = true;
  squad->playerSpeed = 0.0f;
  for (int i = 0; i < kGunStages; ++i) {
    game::GunController& gun = *squad->guns[i];
    SCOPED_TRACE(gun.gameObject().name());
    gun.Activate(true);
    // Gives the parts 0.6 s to reach their places; after that each must be within 0.001 of its
    // origin position.
    stepSeconds(0.6f);
    for (int p = 0; p < gun.skin->PartCount(); ++p) {
      const engine::Transform& part = gun.skin->gunParts[p]->transform();
      EXPECT_NEAR(glm::length(part.localPosition() - gun.skin->originPositions[p]), 0.0f, 1e-3f) << "part " << p;
    }
    EXPECT_FALSE(bulletsInFlight().empty());
    // Each gun is switched off before the next is switched on, so one gun at a time is under test.
    gun.Activate(false);
    stepSeconds(0.3f);
  }
}

}  // namespace
}  // namespace player_test
