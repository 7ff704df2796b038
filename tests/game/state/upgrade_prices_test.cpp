/*
 * Pins down how the three upgrade prices grow, with cases on both sides of each threshold.
 * Stickman and income prices depend on the current price alone, while the damage price also
 * depends on the level just reached. All three stop at the largest 32-bit value instead of
 * wrapping round.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "game/state/upgrade_prices.h"

namespace {

using namespace game::upgrade_prices;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The price also names the test case, so it must not occur twice within one suite.
struct PriceCase {
  std::int32_t price;
  std::int32_t next;
};

class StickmanPrice : public ::testing::TestWithParam<PriceCase> {};
// 9,830,400 is still under ten million and doubles to 19,660,800, which is over it and so gains
// 100,000,000. From 2,100,000,000 the sum would pass the int limit, so the result is kMax.
TEST_P(StickmanPrice, DoublesBelowTenMillionThenAddsAHundredMillion) {
  EXPECT_EQ(nextStickmanCost(GetParam().price), GetParam().next);
}
INSTANTIATE_TEST_SUITE_P(Steps, StickmanPrice,
                         ::testing::Values(PriceCase{75, 150}, PriceCase{150, 300}, PriceCase{9'830'400, 19'660'800},
                                           PriceCase{19'660'800, 119'660'800}, PriceCase{119'660'800, 219'660'800},
                                           PriceCase{2'100'000'000, kMax}, PriceCase{kMax, kMax}),
                         [](const auto& info) { return "From" + std::to_string(info.param.price); });

class IncomePrice : public ::testing::TestWithParam<PriceCase> {};
// 49,999 still doubles to 99,998, whereas 56,320 is past the threshold and becomes 81,320.
TEST_P(IncomePrice, DoublesBelowFiftyThousandThenAddsTwentyFiveThousand) {
  EXPECT_EQ(nextIncomeCost(GetParam().price), GetParam().next);
}
INSTANTIATE_TEST_SUITE_P(Steps, IncomePrice,
                         ::testing::Values(PriceCase{55, 110}, PriceCase{28'160, 56'320}, PriceCase{56'320, 81'320},
                                           PriceCase{49'999, 99'998}, PriceCase{kMax - 1, kMax}),
                         [](const auto& info) { return "From" + std::to_string(info.param.price); });

struct DamageCase {
  std::int32_t newLevel;
  std::int32_t step;
};

class DamagePrice : public ::testing::TestWithParam<DamageCase> {};
// Level 10 alone breaks the pattern: the step is 500 up to 9, 10,000 at 10, back to 5,000 for 11
// to 19, then 10,000 from 20. Reaching level 11 at a price of 1000 thus gives 6000.
TEST_P(DamagePrice, StepFollowsTheLevelJustReached) {
  EXPECT_EQ(damageCostStep(GetParam().newLevel), GetParam().step);
  EXPECT_EQ(nextDamageCost(1000, GetParam().newLevel), 1000 + GetParam().step);
}
INSTANTIATE_TEST_SUITE_P(Steps, DamagePrice,
                         ::testing::Values(DamageCase{2, 500}, DamageCase{9, 500}, DamageCase{10, 10'000},
                                           DamageCase{11, 5'000}, DamageCase{19, 5'000}, DamageCase{20, 10'000},
                                           DamageCase{35, 10'000}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.newLevel); });

// The step at level 20 is 10,000, far more than the 100 left below the limit.
TEST(DamagePriceLimit, SaturatesAtTheIntLimit) { EXPECT_EQ(nextDamageCost(kMax - 100, 20), kMax); }

}  // namespace
