#pragma once
// FinalPlatform: the end of every level. On its first frame it lays out either a row of bonus
// lanes (level steps 1, 2 and 4: each lane costs one stickman, the last lane passed pays) or a
// row of bonus roads with walls and blocks to shoot through (steps 3 and 5, and bonus levels),
// and moves the treasure zone behind the last section.
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct BonusRoadData;
struct BonusRoadInfo;
class BonusLane;

class FinalPlatform : public engine::Component {
 public:
  static constexpr const char* TypeName = "FinalPlatform";
  static void Reflect(engine::TypeBuilder<FinalPlatform>& t);

  void Awake() override;
  void Start() override;

  void GenerateBonusRoad();
  void GenerateBonusLane();
  // The lanes grow into view one after another.
  void ShowBonusLanes();
  // Flashes the last lane passed and sets the earned coins from its multiplier; with no lane
  // passed yet, nothing flashes and the run pays the lowest lane multiplier.
  void HighlightLane();
  void OnBonusLanePassed();
  // Whether this platform was built as bonus roads (else as lanes).
  bool IsRoadMode() const { return roadMode_; }

  engine::Asset<BonusRoadData> bonusRoadData;
  engine::Ref<engine::GameObject> bonusRoadTemplate;
  engine::Ref<engine::GameObject> bonusLaneTemplate;
  engine::Ref<engine::Transform> bonusRoadParent;
  engine::Ref<engine::GameObject> roadCenter;
  engine::Ref<engine::GameObject> treasureZone;
  std::vector<engine::Ref<BonusLane>> bonusLanes;
  int passedLanes = 0;

 private:
  const std::vector<BonusRoadInfo>& LaneList() const;
  engine::GameObject* MakeSection(const engine::GameObject& sectionTemplate, float localZ);
  void PlaceTreasureZone(float localZ);

  bool roadMode_ = false;
  bool lanesFromLaneInfos_ = false;  // which catalogue list the lanes were built from
};

}  // namespace game
