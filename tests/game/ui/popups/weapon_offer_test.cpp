// The weapon offer after the fourth cleared level: the decline that waits 4 s, the claim that owns
// the gun at once, and both ways on to the next level.
#include <gtest/gtest.h>

#include "tests/game/ui/popups/end_of_run_session.h"

namespace popuptest {
namespace {

using Ids = std::vector<std::string>;

constexpr int kCollectFrames = 105;  // bag in 0.5 s, pause 0.25 s, jump 0.5 s, bag out 0.5 s

class WeaponOfferShown : public ::testing::Test {
 protected:
  void SetUp() override {
    run.clearLevel({3, 4, {}});
    run.invoke("LevelCleared", "OnContinueButtonClicked");
    for (int i = 0; i < 200 && run.openPopups() != Ids{"weapon_offer"}; ++i) run.step(1);
    ASSERT_EQ(run.openPopups(), Ids{"weapon_offer"});
    run.seconds(0.5f);  // faded in: the popup takes taps
  }
  bool gunOwned() { return run.prefs().value("_gun_3", 0) == 1; }

  EndOfRun run;
};

TEST_F(WeaponOfferShown, TheDeclineWaitsFourSecondsAndLeavesTheGunLocked) {
  run.seconds(3.0f);
  run.click(kWeaponOffer + "Cancel");
  EXPECT_EQ(run.framesUntilReload(10), -1) << "not clickable yet";
  run.seconds(1.0f);
  run.click(kWeaponOffer + "Cancel");
  EXPECT_GE(run.framesUntilReload(3), 0) << "the next level at once";
  EXPECT_FALSE(gunOwned());
}

TEST_F(WeaponOfferShown, TheClaimOwnsTheGunAtOnceAndTheNextLevelFollowsTheCollect) {
  run.click(kWeaponOffer + "Claim");
  EXPECT_TRUE(gunOwned()) << "stored before the animation";
  run.invoke("WeaponOffer", "OnContinueButtonClicked");  // the other button in the same moment
  EXPECT_NEAR(run.framesUntilReload(200), kCollectFrames, 3);
  EXPECT_TRUE(gunOwned());
}

}  // namespace
}  // namespace popuptest
