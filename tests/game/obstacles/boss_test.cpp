// The boss: its stamina by the stored value, death when shot down, and the attack's timing.
#include "game/obstacles/boss_enemy.h"
#include "game/obstacles/enemy_attack_zone.h"
#include "tests/game/obstacles/anim_probe.h"
#include "platform/scene/label3d.h"
#include "tests/game/obstacles/obstacle_fixture.h"

namespace obstacles_test {
namespace {

// Plays out the meeting of squad and boss in simulated time and checks the boss's stamina, its
// death and the timing of its attack. spawnBoss places a boss and runs one frame before handing it
// over; touching its attack zone then starts the attack. The outcome is read from the squad's
// GameRun and animation state, the boss's animator and the failed popup.
class BossTest : public ObstacleTest {
 protected:
  game::BossEnemy& spawnBoss() {
    engine::GameObject& object = spawn("boss", glm::vec3(0, 0, 30));
    step();
    return part<game::BossEnemy>(object);
  }
  engine::GameObject& zoneOf(game::BossEnemy& boss) { return boss.attackZone->gameObject(); }
};

TEST_F(BossTest, StartsWithAStaminaFromTheStoredValueUpToThreeTimesIt) {
  game->SetBossStamina(25);
  for (int i = 0; i < 12; ++i) {
    game::BossEnemy& boss = spawnBoss();
    EXPECT_GE(boss.stamina, 25);
    // The upper end is excluded: a stored 25 allows 25 to 74. Several bosses are spawned because
    // the value may differ between them.
    EXPECT_LT(boss.stamina, 75);
    EXPECT_EQ(boss.textStamina->text(), std::to_string(boss.stamina));
  }
}

TEST_F(BossTest, ShotDownItDiesAndNeverAttacks) {
  game::BossEnemy& boss = spawnBoss();
  // Leaves a single point, so the next call shows that the zone is switched off exactly at 0 and
  // not before.
  boss.DecreaseStamina(boss.stamina - 1);
  EXPECT_TRUE(boss.attackZone->isActive);
  boss.DecreaseStamina(1);
  EXPECT_FALSE(boss.attackZone->isActive);
  EXPECT_FALSE(boss.attackZone->boxCollider->enabled());
  EXPECT_FALSE(boss.textStamina->gameObject().activeSelf());
  EXPECT_FALSE(part<engine::BoxCollider>(boss.gameObject()).enabled());
  EXPECT_EQ(CurrentStateOf(boss.animator), "death");
  touch(zoneOf(boss));
  // Well past the half second an attack needs to kill, so a late one would show.
  stepSeconds(2.0f);
  EXPECT_TRUE(squad->GameRun);
  EXPECT_NE(squad->currentAnimState, "die");
  EXPECT_EQ(popupsAsked("level_failed"), 0);
}

TEST_F(BossTest, ReachedAliveItStopsTheSquadAtOnceKillsItAfterHalfASecondThenPoses) {
  game::BossEnemy& boss = spawnBoss();
  touch(zoneOf(boss));
  EXPECT_FALSE(squad->GameRun);
  EXPECT_EQ(CurrentStateOf(boss.animator), "attack");
  // The checks close in on the kill: not yet at 0.45 s, done by 0.55 s.
  stepSeconds(0.45f);
  EXPECT_NE(squad->currentAnimState, "die");
  stepSeconds(0.1f);
  EXPECT_EQ(squad->currentAnimState, "die");
  // At 1.65 s after the touch the attack still plays; by 1.75 s the boss poses and the popup is
  // scheduled, and by 2.55 s it is idle.
  stepSeconds(1.1f);
  EXPECT_EQ(CurrentStateOf(boss.animator), "attack");
  EXPECT_FALSE(game->IsInvoking("ShowFailedPopup"));
  stepSeconds(0.1f);
  EXPECT_EQ(CurrentStateOf(boss.animator), "victory");
  EXPECT_TRUE(game->IsInvoking("ShowFailedPopup"));
  stepSeconds(0.8f);
  EXPECT_EQ(CurrentStateOf(boss.animator), "idle");
}

TEST_F(BossTest, TheZoneRaisesItsEventOnce) {
  game::BossEnemy& boss = spawnBoss();
  touch(zoneOf(boss));
  stepSeconds(3.0f);
  // Set running again by hand, so that a second event would be seen to stop the squad.
  squad->GameRun = true;
  touch(zoneOf(boss));
  EXPECT_TRUE(squad->GameRun);
  stepSeconds(2.0f);
  EXPECT_EQ(popupsAsked("level_failed"), 1);
}

}  // namespace
}  // namespace obstacles_test
