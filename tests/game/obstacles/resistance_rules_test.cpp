// The arithmetic behind the numbers on obstacles: label text, starting values and their limits.
#include <climits>

#include <gtest/gtest.h>

#include "game/obstacles/resistance.h"
#include "platform/core/random.h"

namespace {

struct LabelCase {
  float value;
  int decimals;
  const char* text;
};

class DecimalTextTest : public ::testing::TestWithParam<LabelCase> {};

// Below a thousand no suffix appears and a whole number gets no decimals, so 999 with two decimals
// stays 999. From a thousand up, the decimals are kept even when zero: 3000000000 divided by a
// billion gives 3.0B.
TEST_P(DecimalTextTest, AbbreviatesLargeValues) {
  EXPECT_EQ(game::DecimalText(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Labels, DecimalTextTest,
                         ::testing::Values(LabelCase{15, 1, "15"}, LabelCase{12.5f, 1, "12.5"},
                                           LabelCase{999, 2, "999"}, LabelCase{1500, 1, "1.5K"},
                                           LabelCase{1500, 2, "1.50K"}, LabelCase{2500000, 1, "2.5M"},
                                           LabelCase{3000000000.0f, 1, "3.0B"}, LabelCase{-5, 1, "-5"}),
                         [](const auto& info) {
                           // GoogleTest names take no dots or minus signs, so 1.5K becomes
                           // Shows1_5K and -5 becomes ShowsMinus5.
                           std::string name = "Shows";
                           for (const char c : std::string(info.param.text)) name += c == '.' ? "_" : c == '-' ? "Minus" : std::string(1, c);
                           return name;
                         });

TEST(ResistanceRules, ScalingSaturatesInsteadOfOverflowing) {
  EXPECT_EQ(game::ScaledResistance(25, 7), 175);
  // About seven times half the int range cannot fit an int, so the result stops at INT_MAX.
  EXPECT_EQ(game::ScaledResistance(INT_MAX / 2, 7), INT_MAX);
  EXPECT_EQ(game::ScaledResistance(INT_MAX, 0), 0);
}

TEST(ResistanceRules, DrawsStayWithinTheirRangeAtAnyBase) {
  engine::Random random(3);
  for (int i = 0; i < 200; ++i) {
    const int small = game::DrawResistance(random, 10, 3);
    EXPECT_GE(small, 10);
    EXPECT_LT(small, 30);
    // Tripling 2^30 would wrap a 32-bit int to a negative upper limit, below the base.
    const int huge = game::DrawResistance(random, INT_MAX / 2 + 1, 3);
    EXPECT_GE(huge, INT_MAX / 2 + 1);
  }
}

}  // namespace
