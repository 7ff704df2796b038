/*
 * Registers the level's types with the engine: components such as PlatformManager and HitFlash,
 * which sit on game objects, and plain data such as RoadInfo and PieceCatalog. The type is passed
 * as a template argument, so the headers are included here for the full definitions.
 */
#include "game/level/register.h"

#include "game/level/bonus_lane.h"
#include "game/level/bonus_road.h"
#include "game/level/bonus_road_data.h"
#include "game/level/effect.h"
#include "game/level/environment_catalog.h"
#include "game/level/environment_manager.h"
#include "game/level/final_platform.h"
#include "game/level/hit_flash.h"
#include "game/level/my_environment.h"
#include "game/level/platform.h"
#include "game/level/piece_catalog.h"
#include "game/level/platform_manager.h"
#include "game/level/road.h"
#include "platform/core/reflect/type_builder.h"

namespace game {

void registerLevelTypes() {
  engine::registerType<PlatformManager>();
  engine::registerType<Platform>();
  engine::registerType<Road>();
  engine::registerType<EnvironmentManager>();
  engine::registerType<MyEnvironment>();
  engine::registerType<FinalPlatform>();
  engine::registerType<BonusLane>();
  engine::registerType<BonusRoad>();
  // Plain data is registered beside its holder: EnvironmentCatalog keeps RoadInfo entries in a
  // list.
  engine::registerType<RoadInfo>();
  engine::registerType<SkyMaterial>();
  engine::registerType<EnvironmentInfo>();
  engine::registerType<EnvironmentCatalog>();
  engine::registerType<PieceCatalog>();
  engine::registerType<BonusRoadInfo>();
  engine::registerType<BonusRoadData>();
  engine::registerType<Effect>();
  engine::registerType<HitFlash>();
}

}  // namespace game
