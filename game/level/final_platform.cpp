/*
 * Builds the final stretch of a level as roads or lanes and settles the lane pay-out. Start picks
 * the mode from the run state, and the matching generator walks the catalogue, colours its
 * entries, instantiates sections along z and puts the treasure zone behind them. In lane mode,
 * passed lanes report back through an event and are counted; HighlightLane turns that count into a
 * lane and its pay. In road mode the pay comes from BonusRoad instead.
 */
#include "game/level/final_platform.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "game/level/bonus_lane.h"
#include "game/level/bonus_layout.h"
#include "game/level/bonus_road.h"
#include "game/level/bonus_road_data.h"
#include "game/state/run.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"

namespace game {

namespace {

// Delay between neighbouring lanes in the wave: lane 0 starts at once, lane 4 after 0.5 s.
constexpr float kLaneWaveSeconds = 0.125f;

}  // namespace

void FinalPlatform::Reflect(engine::TypeBuilder<FinalPlatform>& t) {
  t.field("bonusRoadData", &FinalPlatform::bonusRoadData)
      .field("bonusRoadTemplate", &FinalPlatform::bonusRoadTemplate)
      .field("bonusLaneTemplate", &FinalPlatform::bonusLaneTemplate)
      .field("bonusRoadParent", &FinalPlatform::bonusRoadParent)
      .field("roadCenter", &FinalPlatform::roadCenter)
      .field("treasureZone", &FinalPlatform::treasureZone)
      .state("bonusLanes", &FinalPlatform::bonusLanes)
      .state("passedLanes", &FinalPlatform::passedLanes)
      .property("IsRoadMode", &FinalPlatform::IsRoadMode)
      .method("GenerateBonusRoad", &FinalPlatform::GenerateBonusRoad)
      .method("GenerateBonusLane", &FinalPlatform::GenerateBonusLane)
      .method("ShowBonusLanes", &FinalPlatform::ShowBonusLanes)
      .method("HighlightLane", &FinalPlatform::HighlightLane)
      .method("OnBonusLanePassed", &FinalPlatform::OnBonusLanePassed);
}

// Generation appends to this list, and positions in it are used as lane numbers, so entries left
// in it would shift them.
void FinalPlatform::Awake() { bonusLanes.clear(); }

void FinalPlatform::Start() {
  // The generators dereference the catalogue without a test of their own, so this check has to
  // come first.
  if (!bonusRoadData) {
    spdlog::error("[FinalPlatform] No section catalogue is set (field \"bonusRoadData\"): no bonus lanes or roads");
    return;
  }
  roadMode_ = bonus::ChooseFinalMode(run::LevelStep(), run::LevelMode()) == bonus::FinalMode::Roads;
  if (roadMode_) GenerateBonusRoad();
  else GenerateBonusLane();
}

engine::GameObject* FinalPlatform::MakeSection(const engine::GameObject& sectionTemplate, float localZ) {
  // Without a section parent, sections hang under the platform itself, and `localZ` is then
  // measured from it.
  engine::GameObject* section = world().Instantiate(sectionTemplate, bonusRoadParent ? bonusRoadParent.get() : &transform());
  const glm::vec3 at = section->transform().localPosition();
  section->transform().setLocalPosition({at.x, at.y, localZ});
  return section;
}

void FinalPlatform::PlaceTreasureZone(float localZ) {
  if (treasureZone) treasureZone->transform().setLocalPosition({0.0f, 0.0f, localZ});
}

void FinalPlatform::GenerateBonusRoad() {
  if (roadCenter) roadCenter->SetActive(false);
  BonusRoadData& data = *bonusRoadData;
  const std::vector<glm::vec4>& colors = data.PaletteLaneColors();
  // A mutable reference into the catalogue: colour and wall factor are written into its entries,
  // so they must be set before Setup reads them.
  std::vector<BonusRoadInfo>& sections = data.BonusRoadInfos();
  // The rule asks for 20 sections up to level 20 whatever the list holds, so the count is capped
  // to stay inside the list.
  const int n = std::min(bonus::RoadSectionCount(run::Level(), int(sections.size())), int(sections.size()));
  int wallRoads = 0;
  for (int i = 0; i < n; ++i) {
    BonusRoadInfo& info = sections[i];
    info.SetColor(colors[bonus::RoadColorIndex(i, int(colors.size()))]);
    // Counts wall roads, not sections: if sections 4 and 9 are the first two walls, they get 3 and
    // 5.
    if (info.GetObstacleType() == ObstacleType::Wall) info.SetWallResistanceMultiplier(bonus::WallResistanceMultiplierFor(wallRoads++));
    // Without a template the entries are still coloured and the treasure zone is still placed for
    // `n` sections.
    if (!bonusRoadTemplate) continue;
    engine::GameObject* section = MakeSection(*bonusRoadTemplate, bonus::RoadSectionZ(i));
    if (auto* road = section->GetComponent<BonusRoad>()) road->Setup(info);
  }
  PlaceTreasureZone(bonus::RoadTreasureZ(n));
}

// Uses the choice stored by GenerateBonusLane, so the pay-out reads the same list the lanes were
// built from, even if the stored level has changed since.
const std::vector<BonusRoadInfo>& FinalPlatform::LaneList() const {
  return lanesFromLaneInfos_ ? bonusRoadData->BonusLaneInfos() : bonusRoadData->BonusRoadInfos();
}

void FinalPlatform::GenerateBonusLane() {
  BonusRoadData& data = *bonusRoadData;
  const std::vector<glm::vec4>& colors = data.PaletteLaneColors();
  lanesFromLaneInfos_ = bonus::LanesFromLaneInfos(run::Level());
  std::vector<BonusRoadInfo>& lanes = lanesFromLaneInfos_ ? data.BonusLaneInfos() : data.BonusRoadInfos();
  const int n = int(lanes.size());
  for (int i = 0; i < n; ++i) {
    BonusRoadInfo& info = lanes[i];
    // Lanes start at entry 5 and wrap: with six colours, lane 0 gets entry 5 and lane 1 entry 0.
    info.SetColor(colors[bonus::LaneColorIndex(i, int(colors.size()))]);
    if (!bonusLaneTemplate) continue;
    engine::GameObject* section = MakeSection(*bonusLaneTemplate, bonus::LaneSectionZ(i));
    BonusLane* lane = section->GetComponent<BonusLane>();
    if (!lane) continue;
    lane->Setup(info);
    // The handler holds a Ref and tests it, so a lane passed after the platform is gone does not
    // call into it.
    lane->OnLanePassed.add([self = engine::Ref<FinalPlatform>(this)] {
      if (self) self->OnBonusLanePassed();
    });
    // Appended in list order, because HighlightLane uses one index for both this list and the
    // catalogue's.
    bonusLanes.push_back(lane);
  }
  PlaceTreasureZone(bonus::LaneTreasureZ(n));
  // The strip is switched on here and off in road mode; its z position and z scale follow the lane
  // count, while x and y stay as set.
  if (roadCenter) {
    roadCenter->SetActive(true);
    engine::Transform& centre = roadCenter->transform();
    const glm::vec3 at = centre.localPosition();
    centre.setLocalPosition({at.x, at.y, bonus::LaneCenterZ(n)});
    const glm::vec3 size = centre.localScale();
    centre.setLocalScale({size.x, size.y, bonus::LaneCenterLength(n)});
  }
}

void FinalPlatform::ShowBonusLanes() {
  for (std::size_t i = 0; i < bonusLanes.size(); ++i)
    if (bonusLanes[i]) bonusLanes[i]->Animate(true, kLaneWaveSeconds * float(i));
}

void FinalPlatform::HighlightLane() {
  // LaneList dereferences the catalogue, which may be unset because Start merely logs that and
  // returns.
  if (!bonusRoadData) return;
  const std::vector<BonusRoadInfo>& lanes = LaneList();
  const int k = bonus::HighlightedLane(passedLanes, int(bonusLanes.size()));
  // `k` is -1 when no lane was passed: nothing lights up, but the lowest multiplier of the list is
  // still paid, 10 for a list of 10, 12 and 15.
  if (k >= 0 && bonusLanes[k]) bonusLanes[k]->Highlight();
  run::SetEarnedCoin(bonus::LanePayMultiplier(lanes, k));
}

// The count is never reset here, so it covers the platform's whole life and must be complete when
// HighlightLane reads it.
void FinalPlatform::OnBonusLanePassed() { passedLanes += 1; }

}  // namespace game
