/*
 * Passes the component types of the screens to the engine's registerType, one call per type. The
 * class headers are included because every type is named as a template argument; a component
 * listed here contributes its own TypeName and Reflect, as ProgressBarLevel does.
 */
#include "game/ui/screens/register.h"

#include "game/ui/screens/currency_bar.h"
#include "game/ui/screens/display_gun.h"
#include "game/ui/screens/free_gift_button.h"
#include "game/ui/screens/game_screen.h"
#include "game/ui/screens/gun_display_manager.h"
#include "game/ui/screens/gun_item_view.h"
#include "game/ui/screens/gun_pictures.h"
#include "game/ui/screens/gun_screen.h"
#include "game/ui/screens/main_screen.h"
#include "game/ui/screens/progress_bar_level.h"
#include "game/ui/screens/skin_viewer.h"
#include "game/ui/screens/step_view.h"
#include "game/ui/screens/stepper.h"
#include "game/ui/screens/upgrade_button.h"
#include "platform/core/reflect/type_builder.h"

namespace game {

// A further screen component needs both its header above and a line here; the list holds component
// types only, so free functions such as PayReward have no entry.
void registerScreenTypes() {
  engine::registerType<CurrencyBar>();
  engine::registerType<GameScreen>();
  engine::registerType<ProgressBarLevel>();
  engine::registerType<StepView>();
  engine::registerType<Stepper>();
  engine::registerType<UpgradeButton>();
  engine::registerType<FreeGiftButton>();
  engine::registerType<MainScreen>();
  engine::registerType<GunScreen>();
  engine::registerType<GunItemView>();
  engine::registerType<GunDisplayManager>();
  engine::registerType<DisplayGun>();
  engine::registerType<SkinViewer>();
  engine::registerType<GunPictures>();
}

}  // namespace game
