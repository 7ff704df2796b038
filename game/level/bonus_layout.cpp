/*
 * Works out the bonus platform's layout and pay from its arguments alone, with no stored state:
 * the final's form, section counts, positions along z, colour indices and multipliers.
 * HighlightedLane returns -1 when no lane was passed, and LanePayMultiplier answers an index
 * outside its list with the lowest multiplier.
 */
#include "game/level/bonus_layout.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "game/level/bonus_road_info.h"

namespace game::bonus {

namespace {

constexpr int kRoadSectionsUpToLevel20 = 20;
constexpr int kFixedRoadCountLastLevel = 20;
constexpr int kRoadListLanesLastLevel = 40;
constexpr int kFirstLaneColor = 5;

// A count of 0 gives 0, which is no valid index into an empty list. The index must not be
// negative, as % keeps the sign.
int Wrap(int i, int count) { return count > 0 ? i % count : 0; }

}  // namespace

FinalMode ChooseFinalMode(int levelStep, int levelMode) {
  if (levelMode > 0 || levelStep == 3 || levelStep == 5) return FinalMode::Roads;
  return FinalMode::Lanes;
}

int RoadSectionCount(int level, int catalogueSize) {
  return level <= kFixedRoadCountLastLevel ? kRoadSectionsUpToLevel20 : catalogueSize;
}

bool LanesFromLaneInfos(int level) { return level > kRoadListLanesLastLevel; }

int WallResistanceMultiplierFor(int wallOrdinal) {
  // 3 + 2k, held at the largest int rather than wrapping for absurdly long catalogues.
  const long long factor = 3LL + 2LL * std::max(wallOrdinal, 0);
  // Ordinal 0 gives 3 and ordinal 2 gives 7; a negative one counts as 0.
  return factor > INT_MAX ? INT_MAX : int(factor);
}

int RoadColorIndex(int i, int colorCount) { return Wrap(i, colorCount); }

// With 8 colours, lanes 0 to 3 get 5, 6, 7 and 0.
int LaneColorIndex(int i, int colorCount) { return Wrap(kFirstLaneColor + i, colorCount); }

int BreakableIndexFor(int multiplier, int current) {
  // The higher bound is tested first, since 60 also passes the test for 30.
  if (multiplier >= 60) return 2;
  if (multiplier >= 30) return 1;
  return current;
}

// Multipliers are whole tenths: 15 becomes x1.5.
std::string MultiplierText(int multiplier) { return fmt::format("x{:.1f}", multiplier / 10.0); }

float RoadSectionZ(int i) { return 10.0f + 10.0f * float(i); }
float RoadTreasureZ(int n) { return 10.0f * float(n) + 15.0f; }
float LaneSectionZ(int i) { return 5.0f + 3.0f * float(i); }
float LaneTreasureZ(int n) { return 3.0f * float(n) + 15.0f; }
// Centre and length belong together: 4 lanes give centre 11 and length 12, so the span is 5 to 17,
// and its near end stays at 5 for other counts.
float LaneCenterZ(int n) { return 1.5f * float(n) + 5.0f; }
float LaneCenterLength(int n) { return 3.0f * float(n); }

int HighlightedLane(int passedLanes, int laneCount) {
  if (laneCount <= 0 || passedLanes <= 0) return -1;
  return std::min(passedLanes, laneCount) - 1;
}

int LanePayMultiplier(const std::vector<BonusRoadInfo>& lanes, int highlightedLane) {
  if (lanes.empty()) return 0;
  if (highlightedLane >= 0 && highlightedLane < int(lanes.size())) return lanes[highlightedLane].Multiplier();
  const auto lowest = std::min_element(lanes.begin(), lanes.end(),
                                       [](const BonusRoadInfo& a, const BonusRoadInfo& b) { return a.multiplier < b.multiplier; });
  return lowest->Multiplier();
}

}  // namespace game::bonus
