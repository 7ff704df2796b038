#pragma once

namespace Quorvane {

// Makes the framework's component types known to data files and the automation protocol.
void registerFrameworkTypes();

}  // namespace Quorvane
