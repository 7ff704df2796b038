// The abbreviated number text of the coin bar and the upgrade costs (two decimals).
#include <gtest/gtest.h>

#include "game/state/decimal_text.h"

TEST(CoinLabels, AbbreviateWithTwoDecimals) {
  EXPECT_EQ(game::DecimalText(999.0f, 2), "999");
  EXPECT_EQ(game::DecimalText(1234.0f, 2), "1.23K");
  EXPECT_EQ(game::DecimalText(1500.0f, 2), "1.50K");
  EXPECT_EQ(game::DecimalText(2147483647.0f, 2), "2.15B");
}
