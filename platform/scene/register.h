#pragma once
namespace engine {
// Makes the scene's drawable components known to data files and the automation protocol.
void registerSceneTypes();
}
