#include "game/ui/screens/register.h"

#include "game/ui/screens/currency_bar.h"
#include "platform/core/reflect/type_builder.h"

namespace game {

void registerScreenTypes() { engine::registerType<CurrencyBar>(); }

}  // namespace game
