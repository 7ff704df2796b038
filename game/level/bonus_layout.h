#pragma once
// The rules of the final platform's layout and pay-out, kept apart from the scene objects so
// that they can be checked alone.
#include <string>
#include <vector>

namespace game {
struct BonusRoadInfo;
}

namespace game::bonus {

enum class FinalMode { Lanes, Roads };

// Road mode on bonus levels (`levelMode` > 0) and on level steps 3 and 5; lanes otherwise.
FinalMode ChooseFinalMode(int levelStep, int levelMode);

// Road mode: 20 sections up to stored level 20, then the whole catalogue.
int RoadSectionCount(int level, int catalogueSize);
// Lane mode builds from the lane list above stored level 40, from the road list up to it.
bool LanesFromLaneInfos(int level);

// Factor on the stored wall resistance for the `wallOrdinal`-th wall road (0-based): 3, 5, 7 ...
int WallResistanceMultiplierFor(int wallOrdinal);
// Colour entry handed to section `i`: roads start at entry 0, lanes at entry 5; both wrap.
int RoadColorIndex(int i, int colorCount);
int LaneColorIndex(int i, int colorCount);
// Block template for a road's multiplier: 30-59 → 1, 60 and above → 2, below 30 `current`.
int BreakableIndexFor(int multiplier, int current);
// "x" and the multiplier in tenths with one decimal: 45 → "x4.5".
std::string MultiplierText(int multiplier);

// Local z of section `i` and of the treasure zone behind `n` sections.
float RoadSectionZ(int i);
float RoadTreasureZ(int n);
float LaneSectionZ(int i);
float LaneTreasureZ(int n);
// The centre strip under `n` lanes: its local z and its length along z.
float LaneCenterZ(int n);
float LaneCenterLength(int n);

// The lane that pays when `passedLanes` lanes were entered before the squad ran out; -1 when none
// was (the squad ran out on the first lane).
int HighlightedLane(int passedLanes, int laneCount);
// The multiplier paid: the highlighted lane's, or the lowest of the list when none is.
int LanePayMultiplier(const std::vector<BonusRoadInfo>& lanes, int highlightedLane);

}  // namespace game::bonus
