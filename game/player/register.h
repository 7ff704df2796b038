#pragma once

namespace game {

// Makes the squad's component types (player controller, gun stages, bullets, skins) known to
// data files and the automation protocol.
void registerPlayerTypes();

}  // namespace game
