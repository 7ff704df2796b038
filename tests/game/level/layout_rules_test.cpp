// The pure rules of the road layout and of the final platform's sections.
#include <gtest/gtest.h>

#include "game/level/bonus_layout.h"
#include "game/level/bonus_road_info.h"
#include "game/level/level_layout.h"
#include "game/state/stored_range.h"

namespace {

using namespace game;

// Calls the layout functions directly with plain numbers, without a world or assets, to pin down
// the arithmetic behind a level and its final section. The tests cover the choice of end piece and
// presets, then the mode, counts, colours, labels, positions and pay of the final platform, and
// last the clamping of stored values. Many cases sit on both sides of a limit, such as levels 20
// and 21 or 40 and 41, where a changed comparison shows first.
TEST(LevelLayout, BossPieceEveryThirdLevel) {
  const struct { int level; layout::EndPiece end; } cases[] = {
      {0, layout::EndPiece::Boss}, {3, layout::EndPiece::Boss}, {4, layout::EndPiece::End},
      {5, layout::EndPiece::End},  {6, layout::EndPiece::Boss}, {7, layout::EndPiece::End},
  };
  for (const auto& c : cases) EXPECT_EQ(layout::EndPieceFor(c.level), c.end) << "level " << c.level;
}

TEST(LevelLayout, PresetLevelsAreThoseBelowThePresetCount) {
  // The preset count is an exclusive bound: with 3 presets, levels 0 to 2 have one. With no
  // presets even level 0 is generated, and a negative level must not pass as an index.
  EXPECT_TRUE(layout::IsPresetLevel(2, 3));
  EXPECT_FALSE(layout::IsPresetLevel(3, 3));
  EXPECT_FALSE(layout::IsPresetLevel(0, 0));
  EXPECT_FALSE(layout::IsPresetLevel(-1, 3));
}

TEST(BonusLayout, ModeByLevelStepAndBonusLevel) {
  // Modes 1 and 2 give roads on steps 1 and 4, which give lanes in mode 0.
  const struct { int step, mode; bonus::FinalMode expected; } cases[] = {
      {1, 0, bonus::FinalMode::Lanes}, {2, 0, bonus::FinalMode::Lanes}, {3, 0, bonus::FinalMode::Roads},
      {4, 0, bonus::FinalMode::Lanes}, {5, 0, bonus::FinalMode::Roads}, {1, 1, bonus::FinalMode::Roads},
      {4, 2, bonus::FinalMode::Roads},
  };
  for (const auto& c : cases) EXPECT_EQ(bonus::ChooseFinalMode(c.step, c.mode), c.expected) << "step " << c.step << " mode " << c.mode;
}

TEST(BonusLayout, SectionCountsAndListsByLevel) {
  EXPECT_EQ(bonus::RoadSectionCount(20, 26), 20);
  EXPECT_EQ(bonus::RoadSectionCount(21, 26), 26);
  EXPECT_FALSE(bonus::LanesFromLaneInfos(40));
  EXPECT_TRUE(bonus::LanesFromLaneInfos(41));
}

TEST(BonusLayout, WallFactorsRiseByTwoFromThree) {
  EXPECT_EQ(bonus::WallResistanceMultiplierFor(0), 3);
  EXPECT_EQ(bonus::WallResistanceMultiplierFor(1), 5);
  EXPECT_EQ(bonus::WallResistanceMultiplierFor(2), 7);
  // 3 + 2 * 2000000000 is 4000000003, too large for an int, so the factor has to stop at INT32_MAX
  // instead of wrapping.
  EXPECT_EQ(bonus::WallResistanceMultiplierFor(2000000000), INT32_MAX);
}

TEST(BonusLayout, LaneColoursStartAtFiveAndWrap) {
  std::vector<int> used;
  // The index is (i + 5) % 8: i = 2 gives 7 and i = 3 gives 0. Road colours start at 0 instead, so
  // road 9 gets 9 % 8 = 1.
  for (int i = 0; i < 10; ++i) used.push_back(bonus::LaneColorIndex(i, 8));
  EXPECT_EQ(used, (std::vector<int>{5, 6, 7, 0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(bonus::RoadColorIndex(9, 8), 1);
}

TEST(BonusLayout, BlockTemplateAndLabelByMultiplier) {
  // The pairs 29 and 30, 59 and 60 mark where the block template changes; 120 shows that the label
  // can take two digits before the point.
  const struct { int multiplier, index; const char* text; } cases[] = {
      {10, 0, "x1.0"}, {29, 0, "x2.9"}, {30, 1, "x3.0"}, {45, 1, "x4.5"}, {59, 1, "x5.9"}, {60, 2, "x6.0"}, {120, 2, "x12.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bonus::BreakableIndexFor(c.multiplier, 0), c.index) << c.multiplier;
    EXPECT_EQ(bonus::MultiplierText(c.multiplier), c.text);
  }
}

TEST(BonusLayout, SectionPlacement) {
  EXPECT_FLOAT_EQ(bonus::RoadSectionZ(0), 10.0f);
  EXPECT_FLOAT_EQ(bonus::RoadTreasureZ(20), 215.0f);
  EXPECT_FLOAT_EQ(bonus::LaneSectionZ(2), 11.0f);
  // Ten lanes 3 apart need a strip of 30. Centred at 20 it runs from 5 to 35, and the treasure
  // zone follows 10 later at 45.
  EXPECT_FLOAT_EQ(bonus::LaneTreasureZ(10), 45.0f);
  EXPECT_FLOAT_EQ(bonus::LaneCenterZ(10), 20.0f);
  EXPECT_FLOAT_EQ(bonus::LaneCenterLength(10), 30.0f);
}

TEST(BonusLayout, NoLanePassedPaysTheLowestMultiplier) {
  std::vector<BonusRoadInfo> lanes(3);
  // The lowest value sits in the middle, so simply taking the first or the last entry for "no
  // lane" would fail.
  lanes[0].multiplier = 14;
  lanes[1].multiplier = 11;
  lanes[2].multiplier = 20;
  // The index is the number of lanes passed minus one. None passed gives -1, which
  // LanePayMultiplier answers with the lowest multiplier; 9 passed of 3 is held at the last index,
  // 2.
  EXPECT_EQ(bonus::HighlightedLane(0, 3), -1);
  EXPECT_EQ(bonus::LanePayMultiplier(lanes, -1), 11);
  EXPECT_EQ(bonus::HighlightedLane(2, 3), 1);
  EXPECT_EQ(bonus::LanePayMultiplier(lanes, 1), 11);
  EXPECT_EQ(bonus::HighlightedLane(9, 3), 2);
}

TEST(StoredProgress, OutOfRangeValuesAreReadIntoRange) {
  // Both limits are inclusive: 7 in 0 to 3 becomes 3, 0 in 1 to 5 becomes 1, and 4 stays as it is.
  EXPECT_EQ(stored::IntoRange("environment index", 7, 0, 3), 3);
  EXPECT_EQ(stored::IntoRange("level", -3, 0, INT32_MAX), 0);
  EXPECT_EQ(stored::IntoRange("level step", 0, 1, 5), 1);
  EXPECT_EQ(stored::IntoRange("level step", 4, 1, 5), 4);
}

}  // namespace
