/*
 * Registers the UI component types with the engine, from animation through screens, scene loading
 * and popups to toggles and lists. ScreenLayout and Popup are registered here as themselves, not
 * on behalf of types derived from them. TransitionInfo and PopupInfo, the values held inside those
 * components, have a Reflect but no call here.
 */
#include "framework/screens/register.h"

#include "framework/lists/clickable_list_item.h"
#include "framework/lists/grid_list_layout.h"
#include "framework/popups/popup_manager.h"
#include "framework/scene_loader/scene_loader.h"
#include "framework/screens/screen_back_button.h"
#include "framework/screens/screen_manager.h"
#include "framework/screens/screen_safe_area.h"
#include "framework/toggle/toggle_slider.h"
#include "framework/ui_animation/ui_animation.h"
#include "platform/core/reflect/type_builder.h"

namespace Quorvane {

void registerFrameworkUiTypes() {
  engine::registerType<UIAnimation>();
  engine::registerType<UIAnimationBehaviour>();
  engine::registerType<ScreenLayout>();
  engine::registerType<ScreenManager>();
  engine::registerType<ScreenBackButton>();
  engine::registerType<ScreenSafeArea>();
  engine::registerType<SceneLoader>();
  engine::registerType<Popup>();
  engine::registerType<PopupManager>();
  engine::registerType<ToggleSlider>();
  engine::registerType<ToggleSliderHandle>();
  engine::registerType<ClickableListItem>();
  engine::registerType<GridListLayout>();
}

}  // namespace Quorvane
