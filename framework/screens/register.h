#pragma once

namespace Quorvane {

// Makes the framework's UI components (screens, UI animation, scene loader, popups, toggle slider)
// known to data files and the automation protocol.
void registerFrameworkUiTypes();

}  // namespace Quorvane
