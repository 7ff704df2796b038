// The treasure pick played through the automation protocol: one chest pays at a time, every chest
// pays its own amount once, an early open starts no wiggle, and next hands the run's coins on.
#include <gtest/gtest.h>

#include "tests/game/ui/popups/end_of_run_session.h"

namespace popuptest {
namespace {

using Ids = std::vector<std::string>;

const Progress kTreasureLevel{4, 5, {}};  // clearing step 5 wraps the cycle: the chests come first

std::string Chest(int i) { return kPickTreasure + "Chests/Chest" + std::to_string(i) + "/OpenButton"; }

class PickTreasureRow : public ::testing::Test {
 protected:
  void SetUp() override {
    earned = run.clearLevel(kTreasureLevel);
    ASSERT_EQ(run.openPopups(), Ids{"pick_treasure"});
    for (int i = 0; i < 3; ++i) rewards.push_back(run.get("TreasureItem", "rewardAmount", i).get<int>());
  }
  bool openable(int i) { return run.get("TreasureItem", "IsOpenButtonInteractable", i).get<bool>(); }

  EndOfRun run;
  int earned = 0;
  std::vector<int> rewards;
};

TEST_F(PickTreasureRow, OneChestPaysAtATimeAndEveryChestPaysItsOwnAmountOnce) {
  for (int r : rewards) {
    EXPECT_GE(r, 1000);
    EXPECT_LE(r, 2499);
  }
  run.seconds(1.2f);  // all three have grown in
  run.click(Chest(1));
  EXPECT_EQ(run.coins(), kStartCoins + rewards[1]) << "stored before the coins fly";
  EXPECT_FALSE(openable(0));
  EXPECT_FALSE(openable(2));
  run.click(Chest(0));
  EXPECT_EQ(run.coins(), kStartCoins + rewards[1]) << "locked while chest 1 pays";

  run.seconds(2.1f);  // chest 1's coins have arrived
  EXPECT_TRUE(openable(0));
  EXPECT_TRUE(openable(2));
  EXPECT_EQ(run.get("TreasureItem", "costType", 0).get<int>(), 1) << "offered again, with the badge";
  run.click(kPickTreasure + "Next");
  EXPECT_EQ(run.openPopups(), Ids{"pick_treasure"}) << "the next button is not there yet";

  run.click(Chest(0));
  run.seconds(2.1f);
  run.click(Chest(2));
  run.seconds(2.1f);
  run.invoke("TreasureItem", "Open", 1);
  EXPECT_EQ(run.coins(), kStartCoins + rewards[0] + rewards[1] + rewards[2]) << "the sum, each once";

  run.seconds(3.1f);  // the next button fades in 2 s after the last payout
  run.click(kPickTreasure + "Next");
  run.step(1);
  EXPECT_EQ(run.openPopups(), Ids{"level_cleared"});
  EXPECT_EQ(run.get("LevelCleared", "rewardAmount").get<int>(), earned) << "the run's coins, handed on unchanged";
}

TEST_F(PickTreasureRow, AChestOpenedWhileGrowingStartsNoWiggleAndPaysOnce) {
  run.seconds(0.4f);  // the popup has zoomed in; chest 2 grows in from 0.5 s to 1 s
  run.click(Chest(2));
  EXPECT_EQ(run.coins(), kStartCoins + rewards[2]);
  run.seconds(3.0f);
  EXPECT_FALSE(run.get("TreasureItem", "IsWiggling", 2).get<bool>());
  EXPECT_TRUE(run.get("TreasureItem", "IsWiggling", 0).get<bool>());
  run.invoke("TreasureItem", "Open", 2);
  EXPECT_EQ(run.coins(), kStartCoins + rewards[2]) << "an opened chest stays paid";
}

TEST_F(PickTreasureRow, TwoChestsOpenedInOneFramePayOnlyTheFirst) {
  run.seconds(1.2f);
  run.invoke("TreasureItem", "Open", 0);
  run.invoke("TreasureItem", "Open", 1);
  EXPECT_EQ(run.coins(), kStartCoins + rewards[0]);
  EXPECT_FALSE(run.get("TreasureItem", "opened", 1).get<bool>());
}

}  // namespace
}  // namespace popuptest
