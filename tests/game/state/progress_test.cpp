/*
 * Checks the progress that GameManager keeps in the preference store: levels, coins, upgrade
 * prices, guns and quests. The manager reads through to the store instead of caching, so a test
 * can set a value by either route and check it by the other. A fresh store yields the defaults in
 * the table below, and many expected numbers start from them. Upgrades change a level, a value and
 * a price together, while LevelUp moves the difficulty values and the cycle of steps and
 * environments.
 */
#include <limits>
#include <string>
#include <vector>

#include "platform/core/reflect/type_builder.h"
#include "game/player/player_controller.h"
#include "tests/game/state/game_state_fixture.h"

namespace gamestate_test {
namespace {

using game::GameManager;

// Ties a property's reflected name to its key in the store and to the value read while that key is
// missing.
struct StoredProperty {
  const char* name;
  const char* key;
  int fallback;
};

const StoredProperty kStoredProperties[] = {
    {"Level", "_level", 0},
    {"LevelStep", "_level_step", 1},
    {"EnvironmentIndex", "_env_index", 0},
    {"StartGunId", "_start_gun", 1},
    {"Coin", "_coin", 55},
    {"Stickman", "_stickman", 1},
    {"StickmanLevel", "_stickman_level", 1},
    {"StickmanCost", "_stickman_cost", 75},
    {"Damage", "_damage", 10},
    {"DamageLevel", "_damage_level", 1},
    {"DamageCost", "_damage_cost", 55},
    {"Income", "_income", 75},
    {"IncomeLevel", "_income_level", 1},
    {"IncomeCost", "_income_cost", 55},
    {"BreakableResistance", "_breakable_resistance", 5},
    {"ExplosiveResistance", "_explosive_resistance", 10},
    {"WallResistance", "_wall_resistance", 10},
    {"SafeResistance", "_safe_resistance", 10},
    {"BossStamina", "_boss_stamina", 25},
};

class Progress : public GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    gm = &makeGameManager();
  }
  // Finds a property by name in the type's reflection data, which lets one loop read and write
  // them all without naming each getter and setter.
  const engine::FieldInfo& field(const char* name) {
    const engine::FieldInfo* f = engine::typeInfoOf<GameManager>().findField(name);
    EXPECT_NE(f, nullptr) << name;
    return *f;
  }
  GameManager* gm = nullptr;
};

TEST_F(Progress, EveryPropertyReadsItsDefaultFromAFreshStoreAndWritesItsKeyAtOnce) {
  for (const StoredProperty& p : kStoredProperties) {
    const engine::FieldInfo& f = field(p.name);
    // The default has to be read before the first write, while the key is still missing.
    EXPECT_EQ(f.get(gm), p.fallback) << p.name;
    f.set(gm, 1234, world.valueContext(), "");
    EXPECT_EQ(store->getInt(p.key, -1), 1234) << p.name;
    // Writes past the manager, straight into the store; a cached property would still return 1234.
    store->setInt(p.key, 4321);
    EXPECT_EQ(f.get(gm), 4321) << p.name << " is read from the store, not cached";
  }
}

// An argument of 0 pays: 1000 - 75 = 925 coins, and the price doubles from 75 to 150. Level and
// value each go from 1 to 2.
TEST_F(Progress, PaidStickmanUpgradeSpendsDoublesAndRaisesBothValues) {
  gm->SetCoin(1000);
  gm->UpgradeStickman(0);
  EXPECT_EQ(gm->Coin(), 925);
  EXPECT_EQ(gm->StickmanCost(), 150);
  EXPECT_EQ(gm->StickmanLevel(), 2);
  EXPECT_EQ(gm->Stickman(), 2);
}

// costRise is what a single upgrade adds to the price when it starts from levelBefore.
struct DamageUpgradeCase {
  int levelBefore;
  int costRise;
};

class DamageUpgrade : public Progress, public ::testing::WithParamInterface<DamageUpgradeCase> {};
// Level and price are set by hand so that each case tests a single step. From level 9 the new
// level is 10 and the price rises by 10,000, whereas from 10 to 11 it rises by 5,000. Choosing by
// the old level would swap these two.
TEST_P(DamageUpgrade, PriceStepIsChosenByTheNewLevel) {
  gm->SetCoin(1'000'000);
  gm->SetDamageLevel(GetParam().levelBefore);
  gm->SetDamageCost(20'000);
  gm->UpgradeDamage(1);
  EXPECT_EQ(gm->DamageLevel(), GetParam().levelBefore + 1);
  EXPECT_EQ(gm->Damage(), 15);
  EXPECT_EQ(gm->Coin(), 980'000);
  EXPECT_EQ(gm->DamageCost(), 20'000 + GetParam().costRise);
}
INSTANTIATE_TEST_SUITE_P(Levels, DamageUpgrade,
                         ::testing::Values(DamageUpgradeCase{1, 500}, DamageUpgradeCase{9, 10'000},
                                           DamageUpgradeCase{10, 5'000}, DamageUpgradeCase{19, 10'000}),
                         [](const auto& info) { return "FromLevel" + std::to_string(info.param.levelBefore); });

// The first upgrade doubles the price, 28,160 to 56,320. The second adds a flat 25,000 instead,
// giving 81,320. Each also raises income by 10, from 75 to 95 in all.
TEST_F(Progress, PaidIncomeUpgradeFollowsItsPriceRule) {
  gm->SetCoin(100'000);
  gm->SetIncomeCost(28'160);
  gm->UpgradeIncome(0);
  EXPECT_EQ(gm->IncomeCost(), 56'320);
  gm->UpgradeIncome(0);
  EXPECT_EQ(gm->IncomeCost(), 81'320);
  EXPECT_EQ(gm->Coin(), 100'000 - 28'160 - 56'320);
  EXPECT_EQ(gm->Income(), 95);
  EXPECT_EQ(gm->IncomeLevel(), 3);
}

// Pointers to members let one test body cover the three upgrades, which share the same shape.
// valueAfter is the value expected after one upgrade from a fresh store.
struct FreeUpgradeCase {
  const char* name;
  void (GameManager::*upgrade)(int);
  int (GameManager::*price)() const;
  int (GameManager::*level)() const;
  int (GameManager::*value)() const;
  int valueAfter;
};

class FreeUpgrade : public Progress, public ::testing::WithParamInterface<FreeUpgradeCase> {};
// An argument of 2 marks the upgrade as free. The default 55 coins and the price stay as they
// were, while the level still rises from 1 to 2.
TEST_P(FreeUpgrade, RaisesLevelAndValueButSpendsNothingAndKeepsThePrice) {
  const FreeUpgradeCase& c = GetParam();
  GameManager& manager = *gm;
  const int priceBefore = (manager.*c.price)();
  (manager.*c.upgrade)(2);
  EXPECT_EQ(manager.Coin(), 55);
  EXPECT_EQ((manager.*c.price)(), priceBefore);
  EXPECT_EQ((manager.*c.level)(), 2);
  EXPECT_EQ((manager.*c.value)(), c.valueAfter);
}
INSTANTIATE_TEST_SUITE_P(
    Upgrades, FreeUpgrade,
    ::testing::Values(
        FreeUpgradeCase{"Stickman", &GameManager::UpgradeStickman, &GameManager::StickmanCost, &GameManager::StickmanLevel, &GameManager::Stickman, 2},
        FreeUpgradeCase{"Damage", &GameManager::UpgradeDamage, &GameManager::DamageCost, &GameManager::DamageLevel, &GameManager::Damage, 15},
        FreeUpgradeCase{"Income", &GameManager::UpgradeIncome, &GameManager::IncomeCost, &GameManager::IncomeLevel, &GameManager::Income, 85}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Progress, UpgradesPlayTheirSoundAndReachTheSquadAndTheCurrencyBar) {
  makeSoundManager();
  auto* player = world.CreateObject("Player")->AddComponent<game::PlayerController>();
  auto* bar = world.CreateObject("CurrencyBar")->AddComponent<CurrencyBar>();
  // The paid upgrade leaves 500 - 75 = 425, which the bar shows once. The free one spends nothing
  // and so shows nothing, yet it still plays its sound.
  gm->SetCoin(500);
  gm->UpgradeStickman(0);
  gm->UpgradeDamage(2);
  EXPECT_EQ(events("sound"), (std::vector<std::string>{"upgrade", "upgrade"}));
  EXPECT_EQ(player->StickmanNumb(), 2) << "one stickman added to the squad on the road";
  EXPECT_EQ(bar->shown, std::vector<int>{425});
}

// The scene holds no player, bar or sound manager, and the upgrade still goes through. From the
// default 55 coins a price of 75 leaves -20.
TEST_F(Progress, UpgradeWithoutSquadBarOrSoundSkipsThoseSteps) {
  gm->UpgradeStickman(0);
  EXPECT_EQ(gm->Coin(), -20) << "the balance is not checked";
  EXPECT_TRUE(events("sound").empty());
}

TEST_F(Progress, CoinChangesOnlyShowTheBalanceWhenAsked) {
  auto* bar = world.CreateObject("CurrencyBar")->AddComponent<CurrencyBar>();
  // 55 + 45 = 100 is stored without being shown; then 100 - 30 = 70 is both stored and shown, so
  // the bar receives one number.
  gm->AddCoin(45, false);
  gm->SpendCoin(30, true);
  EXPECT_EQ(gm->Coin(), 70);
  EXPECT_EQ(bar->shown, std::vector<int>{70});
}

// Adding 100 to a balance 10 below the limit, or doubling a price of 2,100,000,000, goes past what
// an int holds. Both stop at the maximum instead of wrapping to a negative number.
TEST_F(Progress, BalanceAndPricesSaturateAtTheIntLimit) {
  constexpr int kMax = std::numeric_limits<int>::max();
  gm->SetCoin(kMax - 10);
  gm->AddCoin(100, false);
  EXPECT_EQ(gm->Coin(), kMax);
  gm->SetStickmanCost(2'100'000'000);
  gm->UpgradeStickman(0);
  EXPECT_EQ(gm->StickmanCost(), kMax);
  EXPECT_EQ(gm->Coin(), kMax - 2'100'000'000);
}

// Level 0 to 1 starts from the defaults: breakables rise from 5 to 10, explosives from 10 to 13,
// walls and safes from 10 to 25, and the boss from 25 to 40.
TEST_F(Progress, FirstLevelUpRaisesEveryDifficultyValue) {
  gm->LevelUp();
  EXPECT_EQ(gm->Level(), 1);
  EXPECT_EQ(gm->LevelStep(), 2);
  EXPECT_EQ(gm->BreakableResistance(), 10);
  EXPECT_EQ(gm->ExplosiveResistance(), 13);
  EXPECT_EQ(gm->WallResistance(), 25);
  EXPECT_EQ(gm->SafeResistance(), 25);
  EXPECT_EQ(gm->BossStamina(), 40);
}

TEST_F(Progress, LevelCycleWrapsEveryFiveLevelsAndEnvironmentsEveryTwenty) {
  // Five level-ups take the step from 1 through 5 and back to 1, and the environment moves on by
  // one.
  for (int i = 0; i < 5; ++i) gm->LevelUp();
  EXPECT_EQ(gm->LevelStep(), 1);
  EXPECT_EQ(gm->EnvironmentIndex(), 1);
  // Goes on from level 5, so these are 15 more level-ups to reach 20, where the environment index
  // is back at 0.
  for (int i = 5; i < 20; ++i) gm->LevelUp();
  EXPECT_EQ(gm->Level(), 20);
  EXPECT_EQ(gm->LevelStep(), 1);
  EXPECT_EQ(gm->EnvironmentIndex(), 0);
}

TEST_F(Progress, LevelUpFromAnOddLevelNotAMultipleOfFiveMovesOnlyLevelAndStep) {
  gm->SetLevel(3);
  gm->SetLevelStep(4);
  gm->LevelUp();
  // Compares the whole store, which holds only keys that were written. A change to any resistance
  // or to the environment would add an entry and fail here.
  EXPECT_EQ(store->all(), (std::vector<engine::PrefEntry>{{"_level", 4}, {"_level_step", 5}}));
}

TEST_F(Progress, FirstGunNotOwnedAfterTheStarterGuns) {
  world.step(1 / 60.f);  // the first frame unlocks guns 0 to 2
  // Starts at a number that is no gun index, so the 3 below must have been written by the call.
  int index = -1;
  EXPECT_TRUE(gm->GetUnlockedSkin(index));
  EXPECT_EQ(index, 3);
  // Unlocks all 14 guns, the starter ones a second time. With none left the call returns false and
  // sets the index to 0 rather than leaving the old 3.
  for (int gun = 0; gun < 14; ++gun) gm->UnlockGun(gun);
  EXPECT_FALSE(gm->GetUnlockedSkin(index));
  EXPECT_EQ(index, 0);
}

TEST_F(Progress, OnlyTheValueOneMeansOwned) {
  // Ownership is a comparison with 1, not a test for nonzero: 2, -1 and 11 count as not owned,
  // just like 0.
  for (int stored : {0, 2, -1, 11}) {
    store->setInt("_gun_5", stored);
    EXPECT_FALSE(gm->IsGunUnlocked(5)) << stored;
  }
  gm->UnlockGun(5);
  EXPECT_EQ(store->getInt("_gun_5", 0), 1);
  EXPECT_TRUE(gm->IsGunUnlocked(5));
}

// Ids run from 1 to 14, unlike the gun indexes, which start at 0. An id on either side of that
// range yields null.
TEST_F(Progress, GunInfoIsFoundByItsId) {
  ASSERT_EQ(gm->_gunData->GunInfos().size(), 14u);
  for (int id = 1; id <= 14; ++id) {
    const game::GunInfo* info = gm->GetGunInfoById(id);
    ASSERT_NE(info, nullptr) << id;
    EXPECT_EQ(info->Id(), id);
    EXPECT_FALSE(info->Name().empty());
  }
  EXPECT_EQ(gm->GetGunInfoById(15), nullptr);
  EXPECT_EQ(gm->GetGunInfoById(0), nullptr);
}

TEST_F(Progress, QuestStorageUsesItsKeys) {
  // Progress adds up, 2 + 1 = 3, under a key that ends in the quest's number.
  gm->IncreaseQuestProgress(3, 2);
  gm->IncreaseQuestProgress(3, 1);
  EXPECT_EQ(store->getInt("_quest_progress_3", 0), 3);
  gm->ResetQuestProgress(3);
  EXPECT_EQ(gm->GetQuestProgress(3), 0);
  gm->SetQuestReward(4, 250);
  EXPECT_EQ(store->getInt("_quest_reward_4", 0), 250);
  gm->SetQuestRewardStatus(4, 1);
  EXPECT_TRUE(gm->IsQuestRewardClaimed(4));
  // As with guns, only a status of 1 counts as claimed; 2 does not.
  gm->SetQuestRewardStatus(4, 2);
  EXPECT_FALSE(gm->IsQuestRewardClaimed(4));
  gm->SetQuestIds("3,7,1");
  EXPECT_EQ(store->getString("_quest_ids_", ""), "3,7,1");
  gm->SetQuestPrizeStatus(1);
  EXPECT_TRUE(gm->IsQuestPrizeClaimed());
}

TEST_F(Progress, ResetQuestStampsTodayAndDrawsANewPrize) {
  // Progress and status are made nonzero first, so that the zeros after the reset are its own
  // doing.
  gm->SetQuestPrizeProgress(2);
  gm->SetQuestPrizeStatus(1);
  gm->ResetQuest();
  EXPECT_EQ(gm->GetQuestTimestamp(), "20240305");
  EXPECT_EQ(gm->GetQuestPrizeProgress(), 0);
  EXPECT_FALSE(gm->IsQuestPrizeClaimed());
  // The fallback of -1 tells a stored 0 from a missing key: the reset writes the status, it does
  // not delete it.
  EXPECT_EQ(store->getInt("_quest_prize_status", -1), 0);
  // The prize is drawn at random, so only its range is checked, with 5000 and 7499 both allowed.
  EXPECT_GE(gm->GetQuestPrizeAmount(), 5000);
  EXPECT_LE(gm->GetQuestPrizeAmount(), 7499);
}

}  // namespace
}  // namespace gamestate_test
