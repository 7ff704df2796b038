#include "game/ui/popups/register.h"

#include "platform/core/reflect/type_builder.h"

namespace game {

void registerPopupTypes() {}

}  // namespace game
