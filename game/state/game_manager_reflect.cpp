// GameManager's reflection: every stored property, the run's values and the methods by name.
#include "game/state/game_manager.h"
#include "platform/core/reflect/type_builder.h"

namespace game {

// Being a static member, this function can bind private members such as stickmanNumb_ and
// gunInfoMatches. The quoted names are separate from the C++ ones: renaming a member does not
// change the string that data files and callers by name use, so changing a string breaks them.
// SetQuestTimetamp keeps its spelling and earnedCoin its small first letter for the same reason.
// Each method is bound by its bare address, so adding an overload of one would make its line
// ambiguous.
void GameManager::Reflect(engine::TypeBuilder<GameManager>& t) {
  using G = GameManager;
  // A property goes through its getter and setter, so reading one reads the preference store and
  // setting one writes it at once. These are the raw values: Level, LevelStep and EnvironmentIndex
  // are not brought into range here as the InRange methods do. The three cost getters give the
  // start price while none is stored. The state entries are bound to the fields themselves, so
  // they bypass UpdateStickmanNumb and its callback.
  t.field("_gunData", &G::_gunData)
      .property("Level", &G::Level, &G::SetLevel)
      .property("LevelStep", &G::LevelStep, &G::SetLevelStep)
      .property("EnvironmentIndex", &G::EnvironmentIndex, &G::SetEnvironmentIndex)
      .property("StartGunId", &G::StartGunId, &G::SetStartGunId)
      .property("Coin", &G::Coin, &G::SetCoin)
      .property("Stickman", &G::Stickman, &G::SetStickman)
      .property("StickmanLevel", &G::StickmanLevel, &G::SetStickmanLevel)
      .property("StickmanCost", &G::StickmanCost, &G::SetStickmanCost)
      .property("Damage", &G::Damage, &G::SetDamage)
      .property("DamageLevel", &G::DamageLevel, &G::SetDamageLevel)
      .property("DamageCost", &G::DamageCost, &G::SetDamageCost)
      .property("Income", &G::Income, &G::SetIncome)
      .property("IncomeLevel", &G::IncomeLevel, &G::SetIncomeLevel)
      .property("IncomeCost", &G::IncomeCost, &G::SetIncomeCost)
      .property("BreakableResistance", &G::BreakableResistance, &G::SetBreakableResistance)
      .property("ExplosiveResistance", &G::ExplosiveResistance, &G::SetExplosiveResistance)
      .property("WallResistance", &G::WallResistance, &G::SetWallResistance)
      .property("SafeResistance", &G::SafeResistance, &G::SetSafeResistance)
      .property("BossStamina", &G::BossStamina, &G::SetBossStamina)
      .state("StickmanNumb", &G::stickmanNumb_)
      .state("IncomeMultiplier", &G::incomeMultiplier_)
      .state("LevelMode", &G::levelMode_, true)
      .state("earnedCoin", &G::earnedCoin_)
      .method("AddCoin", &G::AddCoin)
      .method("SpendCoin", &G::SpendCoin)
      .method("UpgradeStickman", &G::UpgradeStickman)
      .method("UpgradeDamage", &G::UpgradeDamage)
      .method("UpgradeIncome", &G::UpgradeIncome)
      .method("LevelUp", &G::LevelUp)
      .method("UnlockGun", &G::UnlockGun)
      .method("IsGunUnlocked", &G::IsGunUnlocked)
      .method("GetUnlockedSkin", &G::GetUnlockedSkin)
      // Answers a list holding the entry, empty when no gun has that id.
      .method("GetGunInfoById", &G::gunInfoMatches)
      .method("GetQuestProgress", &G::GetQuestProgress)
      .method("ResetQuestProgress", &G::ResetQuestProgress)
      .method("IncreaseQuestProgress", &G::IncreaseQuestProgress)
      .method("SetQuestReward", &G::SetQuestReward)
      .method("GetQuestReward", &G::GetQuestReward)
      .method("SetQuestRewardStatus", &G::SetQuestRewardStatus)
      .method("IsQuestRewardClaimed", &G::IsQuestRewardClaimed)
      .method("SetQuestIds", &G::SetQuestIds)
      .method("GetQuestIds", &G::GetQuestIds)
      .method("SetQuestTimetamp", &G::SetQuestTimetamp)
      .method("GetQuestTimestamp", &G::GetQuestTimestamp)
      .method("SetQuestPrizeProgress", &G::SetQuestPrizeProgress)
      .method("GetQuestPrizeProgress", &G::GetQuestPrizeProgress)
      .method("SetQuestPrizeAmount", &G::SetQuestPrizeAmount)
      .method("GetQuestPrizeAmount", &G::GetQuestPrizeAmount)
      .method("SetQuestPrizeStatus", &G::SetQuestPrizeStatus)
      .method("IsQuestPrizeClaimed", &G::IsQuestPrizeClaimed)
      .method("ResetQuest", &G::ResetQuest)
      .method("UpdateStickmanNumb", &G::UpdateStickmanNumb)
      .method("SetEarnedCoin", &G::SetEarnedCoin)
      .method("Vibrate", &G::Vibrate);
}

}  // namespace game
