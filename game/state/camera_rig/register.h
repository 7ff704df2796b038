#pragma once
namespace game {
// Makes the camera rig known to data files and the automation protocol.
void registerGameCameraTypes();
}
