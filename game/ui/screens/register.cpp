#include "game/ui/screens/register.h"

#include "game/ui/screens/currency_bar.h"
#include "game/ui/screens/display_gun.h"
#include "game/ui/screens/gun_display_manager.h"
#include "game/ui/screens/gun_item_view.h"
#include "game/ui/screens/gun_pictures.h"
#include "game/ui/screens/gun_screen.h"
#include "game/ui/screens/skin_viewer.h"
#include "platform/core/reflect/type_builder.h"

namespace game {

void registerScreenTypes() {
  engine::registerType<CurrencyBar>();
  engine::registerType<GunScreen>();
  engine::registerType<GunItemView>();
  engine::registerType<GunDisplayManager>();
  engine::registerType<DisplayGun>();
  engine::registerType<SkinViewer>();
  engine::registerType<GunPictures>();
}

}  // namespace game
