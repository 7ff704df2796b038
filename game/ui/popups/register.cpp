#include "game/ui/popups/register.h"

#include "game/ui/popups/level_cleared.h"
#include "game/ui/popups/pick_treasure.h"
#include "game/ui/popups/prize_meter.h"
#include "game/ui/popups/treasure_item.h"
#include "game/ui/popups/weapon_offer.h"
#include "platform/core/reflect/type_builder.h"

namespace game {

void registerPopupTypes() {
  engine::registerType<PrizeMeter>();
  engine::registerType<LevelCleared>();
  engine::registerType<TreasureItem>();
  engine::registerType<PickTreasure>();
  engine::registerType<WeaponOffer>();
}

}  // namespace game
