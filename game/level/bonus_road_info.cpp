/*
 * Registers a section's catalogue entries as fields and its accessors as properties; colour and
 * wall factor have setters because they are assigned during building. The three field names must
 * stay in step with the keys BonusRoadData's codec requires.
 */
#include "game/level/bonus_road_info.h"

#include "platform/core/reflect/type_builder.h"

namespace game {

void BonusRoadInfo::Reflect(engine::TypeBuilder<BonusRoadInfo>& t) {
  t.field("roadName", &BonusRoadInfo::roadName)
      .field("multiplier", &BonusRoadInfo::multiplier)
      .field("obstacleType", &BonusRoadInfo::obstacleType)
      .property("RoadName", &BonusRoadInfo::RoadName)
      .property("Multiplier", &BonusRoadInfo::Multiplier)
      .property("ObstacleType", &BonusRoadInfo::GetObstacleType)
      .property("Color", &BonusRoadInfo::Color, &BonusRoadInfo::SetColor)
      .property("WallResistanceMultiplier", &BonusRoadInfo::WallResistanceMultiplier,
                &BonusRoadInfo::SetWallResistanceMultiplier);
}

}  // namespace game
