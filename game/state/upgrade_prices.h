#pragma once
// The upgrades' price rules: what the next level costs once one was paid at `price`.
// Every result saturates at 2,147,483,647.
#include <cstdint>

namespace game::upgrade_prices {

// Doubles below 10,000,000; from there on adds 100,000,000.
std::int32_t nextStickmanCost(std::int32_t price);
// The step added to the damage price, chosen by the damage level just reached: below 10 → 500;
// exactly 10 → 10,000; 11 to 19 → 5,000; 20 and above → 10,000.
std::int32_t damageCostStep(std::int32_t newDamageLevel);
std::int32_t nextDamageCost(std::int32_t price, std::int32_t newDamageLevel);
// Doubles below 50,000; from there on adds 25,000.
std::int32_t nextIncomeCost(std::int32_t price);

}  // namespace game::upgrade_prices
