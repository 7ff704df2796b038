#include "game/ui/screens/register.h"

#include "game/ui/screens/currency_bar.h"
#include "game/ui/screens/game_screen.h"
#include "game/ui/screens/progress_bar_level.h"
#include "platform/core/reflect/type_builder.h"

namespace game {

void registerScreenTypes() {
  engine::registerType<CurrencyBar>();
  engine::registerType<GameScreen>();
  engine::registerType<ProgressBarLevel>();
}

}  // namespace game
