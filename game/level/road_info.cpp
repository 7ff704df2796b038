/*
 * Registers the four road colours by name with reflection; a colour that is never set stays all
 * ones.
 */
#include "game/level/road_info.h"

#include "platform/core/reflect/type_builder.h"

namespace game {

void RoadInfo::Reflect(engine::TypeBuilder<RoadInfo>& t) {
  t.field("laneRight", &RoadInfo::laneRight)
      .field("laneLeft", &RoadInfo::laneLeft)
      .field("roadBase", &RoadInfo::roadBase)
      .field("roadSide", &RoadInfo::roadSide);
}

}  // namespace game
