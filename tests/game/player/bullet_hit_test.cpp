// A bullet's damage and what it does to what it touches, chosen by the touched object's tag.
#include <climits>
#include <functional>
#include <vector>

#include "game/obstacles/boss_enemy.h"
#include "game/obstacles/breakable_obstacle.h"
#include "game/obstacles/explosive_obstacle.h"
#include "game/obstacles/giant_escaping.h"
#include "game/obstacles/safe_deposit_box.h"
#include "game/obstacles/wall_obstacle.h"
#include "game/player/bullet.h"
#include "game/player/bullet_hits.h"
#include "tests/game/player/squad_fixture.h"

namespace player_test {
namespace {

// Stores a damage of 10 for the tests below, so their expected totals start from that number.
class BulletHitTest : public SquadTest {
 protected:
  void SetUp() override {
    SquadTest::SetUp();
    game->SetDamage(10);
  }
  // Bullets waiting in the pool are inactive, so the search includes inactive children. Step the
  // gun once before calling this.
  game::Bullet& bulletOf(game::GunController& gun) {
    std::vector<game::Bullet*> bullets;
    gun.gameObject().GetComponentsInChildren(bullets, true);
    EXPECT_FALSE(bullets.empty());
    return *bullets.front();
  }
};

TEST_F(BulletHitTest, DamageIsTheStoredDamagePlusTheStageBonusTimesTheMultiplier) {
  game::GunController& gun = makeGun(nullptr, "Gun");
  step();
  game::Bullet& bullet = bulletOf(gun);
  // Stored damage 10 plus bonus 2 is 12, and times 3 that makes 36.
  bullet.SetDamage(2, 3);
  EXPECT_EQ(bullet.totalDamage, 36);
  EXPECT_EQ(bullet.damageMultiplier, 3);

  game->SetDamage(INT_MAX);
  // Both the sum, INT_MAX plus INT_MAX, and the product with 4 exceed an int here.
  bullet.SetDamage(INT_MAX, 4);
  EXPECT_EQ(bullet.totalDamage, INT_MAX) << "saturates instead of overflowing";
}

// One row per tag: the component it reaches and its number that one hit lowers.
struct TagCase {
  const char* tag;
  // Adds the component to the target and returns the address of its number, which lets one loop
  // handle unrelated component types. The address is good as long as the component exists.
  std::function<int*(engine::GameObject&)> attach;
  int expected;  // after one hit of total damage 36, multiplier 3, from 100
};

// T is deduced from the member pointer, so a row names the component just once, in its field.
template <class T>
TagCase row(const char* tag, int T::*number, int expected) {
  return {tag, [number](engine::GameObject& o) { return &(o.AddComponent<T>()->*number); }, expected};
}

TEST_F(BulletHitTest, EachListedTagTakesItsShareAndStopsTheBullet) {
  const std::vector<TagCase> cases = {
      row("BreakableObstacle", &game::BreakableObstacle::resistance, 64),
      row("Explosive", &game::ExplosiveObstacle::resistance, 64),
      row("Giant", &game::GiantEscaping::stamina, 97),
      row("Wall", &game::WallObstacle::resistance, 64),
      row("SafeDepositBox", &game::SafeDepositBox::resistance, 64),
      row("BossEnemy", &game::BossEnemy::stamina, 64),
  };
  for (const TagCase& c : cases) {
    SCOPED_TRACE(c.tag);
    engine::GameObject& target = makeTarget(c.tag, {0.0f, 0.0f, 40.0f});
    int* number = c.attach(target);
    // The component gets its first frame before the number is set, so start-up work cannot replace
    // the 100.
    step();
    *number = 100;
    EXPECT_TRUE(game::DeliverHit(target, 36, 3));
    // The giant loses the multiplier, 100 - 3 = 97, while the other rows lose the total damage,
    // 100 - 36 = 64.
    EXPECT_EQ(*number, c.expected);
  }
}

// The result of DeliverHit tells whether the bullet is used up: true stops it, false lets it
// continue.
TEST_F(BulletHitTest, HazardsAbsorbAndUnlistedTagsLetTheBulletFlyOn) {
  EXPECT_TRUE(game::DeliverHit(makeTarget("Obstacle", {0.0f, 0.0f, 40.0f}), 36, 3));
  EXPECT_FALSE(game::DeliverHit(makeTarget("Finish", {0.0f, 0.0f, 40.0f}), 36, 3));
  EXPECT_FALSE(game::DeliverHit(makeTarget("Player", {0.0f, 0.0f, 40.0f}), 36, 3));
}

class BulletFlightTest : public BulletHitTest {
 protected:
  // The stored upgrade is set before the step because the squad reads it when it starts. Zero
  // speed keeps the gun in place, so the target distances hold.
  void SetUp() override {
    BulletHitTest::SetUp();
    makeSquad({{2, 3}});
    game->SetStickman(2);
    step();
    squad->GameRun = true;
    squad->playerSpeed = 0.0f;
  }
  // A block of resistance 1000 at z 12 and the one bullet the squad fires at it (null if none).
  game::Bullet* fireAtBlock(game::BreakableObstacle*& breakable) {
    // The run is stopped for the block's first frame, which lets the resistance be set before a
    // shot can land. Exactly one frame then runs with firing on, and stopping again prevents a
    // second bullet.
    engine::GameObject& block = makeTarget("BreakableObstacle", {0.0f, 0.0f, 12.0f});
    breakable = block.AddComponent<game::BreakableObstacle>();
    squad->GameRun = false;
    step();
    breakable->resistance = 1000;
    squad->GameRun = true;
    step();
    squad->GameRun = false;
    const auto flying = bulletsInFlight();
    return flying.size() == 1 ? flying.front() : nullptr;
  }
};

TEST_F(BulletFlightTest, AFiredBulletHitsABlockAndGoesBackToItsPool) {
  game::BreakableObstacle* breakable = nullptr;
  game::Bullet* fired = fireAtBlock(breakable);
  ASSERT_NE(fired, nullptr) << "one bullet in flight";
  game::Bullet& bullet = *fired;
  EXPECT_EQ(bullet.totalDamage, 10);
  // Ten frames are enough to reach the block. The bullet is parked and not destroyed, so the
  // reference can still be read afterwards.
  stepSeconds(0.15f);
  EXPECT_EQ(breakable->resistance, 990);
  EXPECT_FALSE(bullet.active);
  EXPECT_FALSE(bullet.gameObject().activeSelf()) << "parked in the pool";
}

TEST_F(BulletFlightTest, AHazardOnTheRoadTriggerLayerAbsorbsTheBulletBeforeTheBlockBehindIt) {
  // Layer 9 is outside what the gun aims at, so the shot is triggered by the block at z 12
  // although the saw at z 6 is nearer. The bullet itself still collides with that layer.
  makeTarget("Obstacle", {0.0f, 0.0f, 6.0f}, glm::vec3(2.0f), 9);
  game::BreakableObstacle* breakable = nullptr;
  game::Bullet* fired = fireAtBlock(breakable);
  ASSERT_NE(fired, nullptr) << "one bullet in flight";
  game::Bullet& bullet = *fired;
  stepSeconds(0.15f);
  EXPECT_FALSE(bullet.active) << "absorbed by the saw";
  EXPECT_EQ(breakable->resistance, 1000) << "the block behind the saw is untouched";
}

TEST_F(BulletFlightTest, ABulletThroughAnUnlistedTagExpiresAfterItsLifetime) {
  // The box is 34 long around z 23 and so spans z 6 to 40, which keeps the bullet inside an
  // unlisted tag for the rest of its flight.
  makeTarget("Untagged", {0.0f, 0.0f, 23.0f}, {2.0f, 2.0f, 34.0f});
  step();
  squad->GameRun = false;
  ASSERT_EQ(bulletsInFlight().size(), 1u);
  game::Bullet& bullet = *bulletsInFlight().front();
  stepSeconds(0.15f);
  EXPECT_TRUE(bullet.active);
  // The lifetime ends between these checks: 10 frames after the shot the bullet still flies, and 6
  // frames later, at 0.25 s, it is gone.
  stepSeconds(0.1f);
  EXPECT_FALSE(bullet.active);
  EXPECT_FALSE(bullet.gameObject().activeSelf());
}

}  // namespace
}  // namespace player_test
