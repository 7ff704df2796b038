#pragma once

namespace game {

// Makes the popups' component types known to data files and the automation protocol.
void registerPopupTypes();

}  // namespace game
