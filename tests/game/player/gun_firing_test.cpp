// The firing step of the gun in use: aim along +z, fire at once on a new target, then at the
// interval; nothing without a target in range or while the run is stopped.
#include <vector>

#include "game/player/bullet.h"
#include "tests/game/player/squad_fixture.h"

namespace player_test {
namespace {

class GunFiringTest : public SquadTest {
 protected:
  void SetUp() override {
    SquadTest::SetUp();
    makeSquad({{2, 3}});
    game->SetStickman(2);
    step();
    gun = stages[0];
    gun->shootInterval = 0.125f;  // 8 frames of 1/64 s
    squad->GameRun = true;
    squad->playerSpeed = 0.0f;
    step();  // no target yet: the timer waits at the interval
  }
  int flying() const { return int(bulletsInFlight().size()); }
  // The frames (1-based) of `frames` on which the gun fired.
  std::vector<int> shotFrames(int frames) {
    std::vector<int> shots;
    for (int f = 1; f <= frames; ++f) {
      step();
      if (gun->shootTimer == 0.0f) shots.push_back(f);
    }
    return shots;
  }
  game::GunController* gun = nullptr;
};

TEST_F(GunFiringTest, ATargetEnteringTheRayIsFiredAtInThatFrame) {
  step(5);
  EXPECT_EQ(flying(), 0);
  makeTarget("Untagged", {0.0f, 0.0f, 12.0f});
  step();
  EXPECT_EQ(flying(), 1);
}

TEST_F(GunFiringTest, ShotsFollowTheIntervalAndTheShotFrameDoesNotCount) {
  makeTarget("Untagged", {0.0f, 0.0f, 12.0f});
  EXPECT_EQ(shotFrames(20), (std::vector<int>{1, 10, 19}));
}

TEST_F(GunFiringTest, NothingIsFiredWithoutATargetInRangeOrARun) {
  makeTarget("Untagged", {0.0f, 0.0f, 25.0f});
  step(10);
  EXPECT_EQ(flying(), 0) << "beyond fireRayDistance";
  EXPECT_EQ(gun->shootTimer, gun->shootInterval);

  makeTarget("Untagged", {0.0f, 0.0f, 12.0f});
  squad->GameRun = false;
  step(10);
  EXPECT_EQ(flying(), 0) << "the run is stopped";
}

TEST_F(GunFiringTest, TargetsOffTheShootableLayerAreIgnored) {
  makeTarget("Untagged", {0.0f, 0.0f, 12.0f}, glm::vec3(2.0f), 9);
  step(10);
  EXPECT_EQ(flying(), 0);
}

}  // namespace
}  // namespace player_test
