#pragma once
namespace engine {
// Makes the UI canvas's components known to data files and the automation protocol.
void registerUiTypes();
}
