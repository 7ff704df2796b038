// The upgrade buttons: the three-press cycle with its free third press, the strict balance rule,
// and presses that must not buy twice.
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "framework/screens/screen_manager.h"
#include "game/ui/screens/upgrade_button.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/button.h"
#include "tests/game/ui/screens/home_screen_world.h"

namespace {

using gametest::HomeScreenWorld;

class UpgradeButtonTest : public HomeScreenWorld {
 protected:
  // Without a part this is the button's own path; path(0, "Level") gives
  // "Bottom/Upgrades/Upgrade0/Level".
  std::string path(int id, const std::string& part = "") const {
    return "Bottom/Upgrades/Upgrade" + std::to_string(id) + (part.empty() ? "" : "/" + part);
  }
  // The message popup was opened with exactly "Not Enough Money"; it is closed again.
  void expectNotEnoughMoney(int shows) {
    // The count is the total since the start of the test, so a second refusal is checked with 2.
    // The size is asserted before the first element is read.
    ASSERT_EQ(message->shows, shows);
    ASSERT_EQ(message->received.size(), 1u);
    EXPECT_EQ(std::get<std::string>(message->received[0]), "Not Enough Money");
    message->Hide(false);
    step();
  }
};

// With 55 coins against a price of 75, the first two presses are refused, yet each moves the
// stored position on: 0, 1, 2. At 2 the button offers the upgrade free, and that press brings the
// position back to 0.
TEST_F(UpgradeButtonTest, TwoRefusedPressesThenAFreeOneAndTheCycleStartsAgain) {
  start();
  ASSERT_EQ(game->Coin(), 55);
  ASSERT_EQ(game->StickmanCost(), 75);
  EXPECT_EQ(textAt(path(0, "Cost/Amount")), "75");
  EXPECT_EQ(textAt(path(0, "Level")), "LEVEL 1");

  press(path(0));
  expectNotEnoughMoney(1);
  EXPECT_FALSE(upgrade(0).button->interactable()) << "waits a second before the next press";
  // The default of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(prefs->getInt("_upgrade_0", -1), 1);
  // 63 frames, just past the one-second wait; a press before that would be dropped by the input
  // hook and the cycle would not move.
  stepSeconds(1.05f);
  EXPECT_TRUE(upgrade(0).button->interactable());
  EXPECT_EQ(textAt(path(0, "Cost/Amount")), "75");

  press(path(0));
  expectNotEnoughMoney(2);
  stepSeconds(1.05f);
  EXPECT_EQ(textAt(path(0, "Cost/Amount")), "FREE");
  EXPECT_TRUE(activeAt(path(0, "Cost/Video")));
  EXPECT_FALSE(activeAt(path(0, "Cost/Money")));

  press(path(0));
  EXPECT_EQ(message->shows, 2) << "the free press is not refused";
  EXPECT_EQ(game->StickmanLevel(), 2);
  EXPECT_EQ(game->Coin(), 55) << "free";
  EXPECT_EQ(game->StickmanCost(), 75) << "a free upgrade keeps the price";
  EXPECT_EQ(prefs->getInt("_upgrade_0", -1), 0);
  stepSeconds(1.05f);
  EXPECT_EQ(textAt(path(0, "Level")), "LEVEL 2");
  EXPECT_EQ(textAt(path(0, "Cost/Amount")), "75");
  EXPECT_TRUE(activeAt(path(0, "Cost/Money")));
  EXPECT_FALSE(activeAt(path(0, "Cost/Video")));
}

TEST_F(UpgradeButtonTest, TheStoredCyclePositionIsReadOnTheFirstFrame) {
  // Both values must be stored before start(), since the buttons take them up on the first frame.
  // Position 2 is the free press; 7 is read as 0, so that button shows its normal price.
  prefs->setInt("_upgrade_1", 2);
  prefs->setInt("_upgrade_2", 7);  // outside the cycle: starts it again
  start();
  EXPECT_EQ(textAt(path(1, "Cost/Amount")), "FREE");
  EXPECT_EQ(upgrade(2).upgradeCount, 0);
  EXPECT_EQ(textAt(path(2, "Cost/Amount")), "55");
}

struct CostCase {
  const char* name;
  int upgradeId;
  // Pointers to the getters let one test body serve all three upgrades; they are called on the
  // fixture's game object with ->*.
  int (game::GameManager::*cost)() const;
  int (game::GameManager::*level)() const;
  friend void PrintTo(const CostCase& c, std::ostream* os) { *os << c.name; }
};

class UpgradeBalanceTest : public UpgradeButtonTest, public ::testing::WithParamInterface<CostCase> {};

// The balance must be greater than the price. For the damage upgrade at 55, a balance of 55 is
// refused and stays whole, while 56 buys and leaves 1. The second press is the cycle's second, not
// the free third, so the coins really pay for it.
TEST_P(UpgradeBalanceTest, ABalanceEqualToThePriceIsRefusedOneMoreBuys) {
  const CostCase& c = GetParam();
  start();
  // Kept from before the purchase, so both balances are set against the same price.
  const int price = (game->*c.cost)();
  game->SetCoin(price);
  press(path(c.upgradeId));
  expectNotEnoughMoney(1);
  EXPECT_EQ(game->Coin(), price);
  EXPECT_EQ((game->*c.level)(), 1);

  stepSeconds(1.05f);
  game->SetCoin(price + 1);
  press(path(c.upgradeId));
  EXPECT_EQ(message->shows, 1);
  EXPECT_EQ(game->Coin(), 1);
  EXPECT_EQ((game->*c.level)(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Upgrades, UpgradeBalanceTest,
    ::testing::Values(CostCase{"Stickman", 0, &game::GameManager::StickmanCost, &game::GameManager::StickmanLevel},
                      CostCase{"Damage", 1, &game::GameManager::DamageCost, &game::GameManager::DamageLevel},
                      CostCase{"Income", 2, &game::GameManager::IncomeCost, &game::GameManager::IncomeLevel}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeButtonTest, ADoublePressBuysOnceAndAPressDuringTheHideBuysNothing) {
  start();
  game->SetCoin(1000);
  // The two presses share a frame and the third comes in the next one, within the button's
  // one-second wait. The 945 coins left after one purchase would pay for another, so the button
  // has to be what stops them.
  pressInOneFrame({path(1), path(1)});
  press(path(1));
  EXPECT_EQ(game->DamageLevel(), 2);
  EXPECT_EQ(game->Coin(), 1000 - 55);
  EXPECT_EQ(prefs->getInt("_upgrade_1", -1), 1) << "the cycle advanced once";

  // Play: the home screen fades out, still visible, but takes no more presses.
  stepSeconds(1.05f);
  press("PlayButton");
  ASSERT_EQ(Quorvane::ScreenManager::Instance()->CurrentScreenId(), "game");
  const int coins = game->Coin();
  // Upgrade 2 has not been pressed in this test and its price is covered, so neither its own wait
  // nor the balance explains the refusal: the leaving screen does.
  pressInOneFrame({path(2), "PlayButton"});
  EXPECT_EQ(game->IncomeLevel(), 1);
  EXPECT_EQ(game->Coin(), coins);
  EXPECT_EQ(Quorvane::ScreenManager::Instance()->CurrentScreenId(), "game");
}

TEST_F(UpgradeButtonTest, PricesAtTheIntegerLimitShowAbbreviated) {
  // Set before start() so that the first labels show them. From a thousand up, the label has two
  // decimals and a suffix: 2147483647 becomes 2.15B and 1500 becomes 1.50K, while 999 stays whole.
  game->SetStickmanCost(2147483647);
  game->SetDamageCost(1500);
  game->SetIncomeCost(999);
  game->SetCoin(2147483647);
  start();
  EXPECT_EQ(textAt(path(0, "Cost/Amount")), "2.15B");
  EXPECT_EQ(textAt(path(1, "Cost/Amount")), "1.50K");
  EXPECT_EQ(textAt(path(2, "Cost/Amount")), "999");
  // No int balance can exceed this price, so the strict rule always refuses it. The comparison
  // must not add one to the price, which would overflow.
  press(path(0));
  EXPECT_EQ(message->shows, 1) << "a balance equal to the largest price is still refused";
}

}  // namespace
