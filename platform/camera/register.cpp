/*
 * Registers the virtual camera, the camera brain and the camera shake with the reflection system,
 * one call each.
 */
#include "platform/camera/register.h"

#include "platform/camera/camera_brain.h"
#include "platform/camera/camera_shake.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/reflect/type_builder.h"

namespace engine {

void registerCameraTypes() {
  registerType<VirtualCamera>();
  registerType<CameraBrain>();
  registerType<CameraShake>();
}

}  // namespace engine
