/*
 * Derives each upgrade's next price by adding a step to the price just paid, with the sum held at
 * the 32-bit limit.
 */
#include "game/state/upgrade_prices.h"

#include "game/state/saturating.h"

namespace game::upgrade_prices {

std::int32_t nextStickmanCost(std::int32_t price) {
  // 9,999,999 becomes 19,999,998, but 10,000,000 becomes 110,000,000.
  return saturatingAdd(price, price < 10'000'000 ? std::int64_t(price) : 100'000'000);
}

std::int32_t damageCostStep(std::int32_t newDamageLevel) {
  if (newDamageLevel < 10) return 500;
  if (newDamageLevel == 10) return 10'000;
  if (newDamageLevel < 20) return 5'000;
  return 10'000;
}

std::int32_t nextDamageCost(std::int32_t price, std::int32_t newDamageLevel) {
  return saturatingAdd(price, damageCostStep(newDamageLevel));
}

std::int32_t nextIncomeCost(std::int32_t price) {
  // 40,000 becomes 80,000, while 50,000 becomes 75,000.
  return saturatingAdd(price, price < 50'000 ? std::int64_t(price) : 25'000);
}

}  // namespace game::upgrade_prices
