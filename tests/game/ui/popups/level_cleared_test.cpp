// The level-cleared popup played through the automation protocol: the plain continue that comes
// 4 s after the meter, the multiplied claim, the early and the double tap, and what follows the
// payout (the weapon offer on every fourth cleared level, else the next level).
#include <gtest/gtest.h>

#include "tests/game/ui/popups/end_of_run_session.h"

namespace popuptest {
namespace {

using Ids = std::vector<std::string>;

// The sum is 2.05 s, which at 60 frames per second makes 123 frames.
constexpr int kCoinFlightFrames = 123;  // 10 coins: 0.1 × 10 + 0.55 + 0.5 s
// 0.25 × 60 = 15, so the reload is expected 138 frames after the claim.
constexpr int kContinueFrames = 15;     // then "Continue" after 0.25 s

TEST(LevelCleared, ThePlainContinueComesFourSecondsAfterTheMeterAndPaysTheRewardStoredBeforeTheFlight) {
  EndOfRun run;
  // The multiplier is in tenths: an income of 75 × 12 / 10 gives 90.
  const int reward = run.clearLevel({}, 12);
  ASSERT_EQ(reward, 90);
  ASSERT_EQ(run.openPopups(), Ids{"level_cleared"});

  // Times count from the moment clearLevel returns with the popup open. 7.0 s is a quarter second
  // before the button is due, and the 0.3 s added below lands just after it.
  run.seconds(7.0f);  // the meter runs from 3.25 s; the continue button is due at 7.25 s
  EXPECT_TRUE(run.get("PrizeMeter", "isActive").get<bool>());
  run.click(kLevelCleared + "Continue");
  EXPECT_FALSE(run.get("LevelCleared", "claimed").get<bool>()) << "not yet shown: the tap goes nowhere";
  EXPECT_EQ(run.coins(), kStartCoins);

  run.seconds(0.3f);
  run.click(kLevelCleared + "Continue");
  EXPECT_EQ(run.coins(), kStartCoins + reward) << "unmultiplied, and in the store before the coins fly";
  EXPECT_FALSE(run.get("PrizeMeter", "isActive").get<bool>()) << "the meter freezes";
  EXPECT_EQ(run.get("LevelCleared", "rewardAmount").get<int>(), reward);

  // The limit of 400 is far above the expected 138, so a late reload is reported with its real
  // frame count instead of as -1.
  const int frames = run.framesUntilReload(400);
  EXPECT_NEAR(frames, kCoinFlightFrames + kContinueFrames, 2) << "the next level after the coins and 0.25 s";
  EXPECT_EQ(run.coins(), kStartCoins + reward) << "paid once";
}

TEST(LevelCleared, TheMultipliedClaimPaysTheFactorUnderTheArrowAndTheContinueNeverShows) {
  EndOfRun run;
  // 75 × 8 / 10 = 60, so an arrow on ×3, for example, would pay 180 and leave 280 coins.
  const int reward = run.clearLevel({}, 8);
  ASSERT_EQ(reward, 60);
  run.seconds(3.6f);
  run.click(kLevelCleared + "MultipleClaim");
  // Read after the claim, which relies on the meter standing still from then on. The assertion
  // below keeps a factor of 0 from letting an unpaid claim pass the coin check.
  const int factor = run.get("PrizeMeter", "value").get<int>();
  ASSERT_GE(factor, 2);
  EXPECT_EQ(run.coins(), kStartCoins + reward * factor);
  EXPECT_EQ(run.get("LevelCleared", "rewardAmount").get<int>(), reward * factor);
  EXPECT_FALSE(run.get("LevelCleared", "canShowContinueButton").get<bool>());
  run.click(kLevelCleared + "Continue");
  EXPECT_EQ(run.coins(), kStartCoins + reward * factor) << "one claim per show";
}

// A tap before the arrow has entered a zone pays the zone the arrow rests in (its start, ×2).
struct EarlyTap {
  const char* name;
  // Counted from the opening of the popup. It has to stay below the 3.25 s at which the meter
  // starts.
  float seconds;
};

class LevelClearedEarlyTap : public ::testing::TestWithParam<EarlyTap> {};

TEST_P(LevelClearedEarlyTap, NeverPaysTimesZero) {
  EndOfRun run;
  const int reward = run.clearLevel({}, 10);
  run.seconds(GetParam().seconds);
  // Guards the premise: with the meter's value still 0, multiplying by it would pay nothing. The
  // payout expected instead is 2 × 75 = 150, for 250 coins in all.
  ASSERT_EQ(run.get("PrizeMeter", "value").get<int>(), 0) << "the arrow has not moved yet";
  // Calls the handler itself, so the outcome does not depend on whether the button can be pressed
  // this early.
  run.invoke("LevelCleared", "OnMultipleClaimButtonClicked");
  EXPECT_EQ(run.coins(), kStartCoins + 2 * reward);
  EXPECT_EQ(run.get("LevelCleared", "rewardAmount").get<int>(), 2 * reward);
}

INSTANTIATE_TEST_SUITE_P(Taps, LevelClearedEarlyTap,
                         ::testing::Values(EarlyTap{"AtTheShow", 0.0f}, EarlyTap{"WhileTheMeterFadesIn", 2.9f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelCleared, TwoClaimsInOneFramePayOnce) {
  // Each order gets its own game process and store, so the coins of the first pass cannot leak
  // into the second.
  for (const bool multipliedFirst : {true, false}) {
    SCOPED_TRACE(multipliedFirst ? "multiplied first" : "plain first");
    EndOfRun run;
    const int reward = run.clearLevel({}, 10);
    // Past 7.25 s, so both the plain and the multiplied claim are on offer.
    run.seconds(7.5f);
    const char* first = multipliedFirst ? "OnMultipleClaimButtonClicked" : "OnContinueButtonClicked";
    const char* second = multipliedFirst ? "OnContinueButtonClicked" : "OnMultipleClaimButtonClicked";
    run.invoke("LevelCleared", first);
    run.invoke("LevelCleared", second);
    // When the plain claim comes first the meter's value must not count: 75 is paid, leaving 175.
    const int factor = multipliedFirst ? run.get("PrizeMeter", "value").get<int>() : 1;
    EXPECT_EQ(run.coins(), kStartCoins + reward * factor);
    run.step(1);
    // The whole list is compared, so a second click sound from the refused claim would fail here.
    EXPECT_EQ(run.events("sound"), Ids{"click"});
  }
}

// What follows the payout, by the stored level it brings and the guns owned.
struct NextStep {
  const char* name;
  Progress progress;
  // With -1 the test stops after the reload check, so the two texts below stay empty in those
  // cases.
  int offeredGun;  // -1: the next level loads
  const char* gunName;
  const char* damage;
};

class LevelClearedNextStep : public ::testing::TestWithParam<NextStep> {};

TEST_P(LevelClearedNextStep, OffersTheLowestLockedGunOnEveryFourthLevel) {
  const NextStep& c = GetParam();
  EndOfRun run;
  run.clearLevel(c.progress);
  run.invoke("LevelCleared", "OnContinueButtonClicked");
  // Allows 143 frames, five more than the reload needs. A result of -1 therefore means that the
  // next level was held back, not that the wait was too short.
  const int frames = run.framesUntilReload(kCoinFlightFrames + kContinueFrames + 5);
  if (c.offeredGun < 0) {
    EXPECT_GE(frames, 0) << "the next level";
    return;
  }
  EXPECT_EQ(frames, -1) << "no reload while the gun is offered";
  EXPECT_EQ(run.openPopups(), Ids{"weapon_offer"});
  EXPECT_EQ(run.get("WeaponOffer", "gunIndex").get<int>(), c.offeredGun);
  EXPECT_TRUE(run.get("WeaponOffer", "HasModel").get<bool>());
  // Gun name and damage are looked up as whole entries among the texts, so each must match
  // exactly.
  std::vector<std::string> texts;
  const auto answer = run.send({{"cmd", "texts"}});
  for (const auto& t : answer["texts"]) texts.push_back(t["text"]);
  EXPECT_NE(std::find(texts.begin(), texts.end(), c.gunName), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), c.damage), texts.end());
}

// Together with the starter guns 0 to 2 this owns 0 to 13 and leaves nothing to offer.
const std::vector<int> kAllGuns{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// The level in each case is the number cleared before the run, so 3 makes this the fourth and 7
// the eighth. Owning 3 and 4 on top of the starters leaves 5 as the lowest locked gun. No case
// uses step 5, which would bring the treasure chests before the level-cleared popup.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelClearedNextStep,
    ::testing::Values(NextStep{"Fourth", {3, 4, {}}, 3, "Shotgun", "+16 DAMAGE"},
                      NextStep{"EighthWithFiveGuns", {7, 3, {3, 4}}, 5, "Assault Rifle", "+25 DAMAGE"},
                      NextStep{"Ninth", {8, 4, {}}, -1, "", ""},
                      NextStep{"First", {0, 1, {}}, -1, "", ""},
                      NextStep{"FourthWithEveryGunOwned", {3, 4, kAllGuns}, -1, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EndOfRunPopups, AShowWithoutItsInputLogsOneLineAndShowsNothing) {
  struct Case {
    const char* id;
    const char* object;
    const char* line;
  };
  for (const Case& c : {Case{"level_cleared", "LevelCleared", "[LevelCleared] Input value 0 must be an int"},
                        Case{"pick_treasure", "PickTreasure", "[PickTreasure] Input value 0 must be an int"},
                        Case{"weapon_offer", "WeaponOffer", "[WeaponOffer] Input value 0 must be an int"}}) {
    SCOPED_TRACE(c.id);
    EndOfRun run;
    // Discards errors logged so far, so that the comparison below sees only those of this show.
    run.events("error");
    // The arguments hold the popup's id alone, so input value 0 is absent.
    run.send({{"cmd", "invoke"}, {"component", "PopupManager"}, {"method", "Show"}, {"args", {c.id}}});
    run.step(1);
    EXPECT_TRUE(run.openPopups().empty());
    EXPECT_EQ(run.events("error"), Ids{c.line});
    // The search also returns inactive objects, which is why the popup is found once and then
    // checked for being inactive.
    const auto found = run.send({{"cmd", "find"}, {"path", std::string("Canvas/Popups/") + c.object}})["objects"];
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0]["active"].get<bool>()) << "nothing drawn";
  }
}

}  // namespace
}  // namespace popuptest
