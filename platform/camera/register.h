#pragma once
namespace engine {
// Makes the virtual cameras and the camera brain known to data files and the automation protocol.
void registerCameraTypes();
}
