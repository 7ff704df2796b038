// GameManager: coins, the three upgrades and the level cycle.
#include <cstdint>

#include "game/state/game_manager.h"
#include "game/state/run.h"
#include "game/state/run_parts.h"
#include "game/state/saturating.h"
#include "game/state/upgrade_prices.h"

namespace game {

namespace {
constexpr int kLastPaidCode = 1;  // payment positions 0 and 1 pay; above is free
constexpr int kCycleLength = 5;
constexpr int kEnvironmentCount = 4;
}  // namespace

void GameManager::showCoinText() {
  // Reads the balance back from the store, so callers must change it before they call this.
  if (CoinBar* bar = FindCoinBar(world())) bar->SetCoinText(Coin());
}

void GameManager::AddCoin(int amount, bool changeText) {
  add(stored::kCoin, amount);
  if (changeText) showCoinText();
}

void GameManager::SpendCoin(int amount, bool changeText) {
  // Widened before the negation, because negating the lowest int would overflow.
  add(stored::kCoin, -std::int64_t(amount));
  if (changeText) showCoinText();
}

void GameManager::UpgradeStickman(int code) {
  run::PlaySound("upgrade");
  if (RunSquad* squad = FindRunSquad(world())) squad->IncreaseStickman();
  if (code <= kLastPaidCode) {
    // StickmanCost() is read afresh on both lines: the coins are taken at the current price, and
    // only then is the next price worked out from it.
    SpendCoin(StickmanCost(), true);
    SetStickmanCost(upgrade_prices::nextStickmanCost(StickmanCost()));
  }
  add(stored::kStickmanLevel, 1);
  add(stored::kStickman, 1);
}

void GameManager::UpgradeDamage(int code) {
  run::PlaySound("upgrade");
  add(stored::kDamage, 5);
  add(stored::kDamageLevel, 1);
  if (code <= kLastPaidCode) {
    SpendCoin(DamageCost(), true);
    // DamageLevel() was already raised above, so the next price is based on the new level.
    SetDamageCost(upgrade_prices::nextDamageCost(DamageCost(), DamageLevel()));
  }
}

void GameManager::UpgradeIncome(int code) {
  run::PlaySound("upgrade");
  add(stored::kIncome, 10);
  add(stored::kIncomeLevel, 1);
  if (code <= kLastPaidCode) {
    SpendCoin(IncomeCost(), true);
    SetIncomeCost(upgrade_prices::nextIncomeCost(IncomeCost()));
  }
}

void GameManager::LevelUp() {
  // The checks use the level just cleared, before it is raised: 4 passes only the first, 5 only
  // the second, and 0 or 10 both.
  const int level = Level();
  if (level % 2 == 0) {
    add(stored::kBreakableResistance, 5);
    add(stored::kExplosiveResistance, 3);
  }
  if (level % 5 == 0) {
    add(stored::kWallResistance, 15);
    add(stored::kSafeResistance, 15);
    add(stored::kBossStamina, 15);
  }
  SetLevel(saturatingAdd(level, 1));
  add(stored::kLevelStep, 1);
  // Step 5 becomes 6 and wraps to 1, which moves the environment on; environment 3 becomes 4 and
  // wraps to 0.
  if (LevelStep() > kCycleLength) {
    SetLevelStep(1);
    add(stored::kEnvironmentIndex, 1);
    if (EnvironmentIndex() >= kEnvironmentCount) SetEnvironmentIndex(0);
  }
}

}  // namespace game
