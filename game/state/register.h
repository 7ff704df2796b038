#pragma once

namespace game {

// Makes the game state's component types known to data files and the automation protocol.
void registerGameStateTypes();

}  // namespace game
