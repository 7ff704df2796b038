/*
 * Registers GameManager with the engine's reflection through one free function.
 */
#include "game/state/register.h"

#include "game/state/game_manager.h"
#include "platform/core/reflect/type_builder.h"

namespace game {

void registerGameStateTypes() {
  engine::registerType<GameManager>();
}

}  // namespace game
