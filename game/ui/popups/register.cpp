/*
 * Registers the popups, along with parts used inside them such as the quest row and the prize
 * meter, in a single call.
 */
#include "game/ui/popups/register.h"

#include "game/ui/popups/daily_quest.h"
#include "game/ui/popups/free_gift.h"
#include "game/ui/popups/giftbox.h"
#include "game/ui/popups/level_cleared.h"
#include "game/ui/popups/level_failed.h"
#include "game/ui/popups/message.h"
#include "game/ui/popups/pick_treasure.h"
#include "game/ui/popups/prize_meter.h"
#include "game/ui/popups/quest_item_view.h"
#include "game/ui/popups/settings.h"
#include "game/ui/popups/text_timer.h"
#include "game/ui/popups/treasure_item.h"
#include "game/ui/popups/weapon_offer.h"
#include "platform/core/reflect/type_builder.h"

namespace game {

void registerPopupTypes() {
  // A new popup component needs its header included above and a line here before data files can
  // refer to it. The full class definitions are included because the template is instantiated with
  // each type.
  engine::registerType<FreeGift>();
  engine::registerType<DailyQuest>();
  engine::registerType<QuestItemView>();
  engine::registerType<Giftbox>();
  engine::registerType<TextTimer>();
  engine::registerType<LevelFailed>();
  engine::registerType<Settings>();
  engine::registerType<Message>();
  engine::registerType<PrizeMeter>();
  engine::registerType<LevelCleared>();
  engine::registerType<TreasureItem>();
  engine::registerType<PickTreasure>();
  engine::registerType<WeaponOffer>();
}

}  // namespace game
