#pragma once

namespace game {

// Makes the screens' component types known to data files and the automation protocol.
void registerScreenTypes();

}  // namespace game
