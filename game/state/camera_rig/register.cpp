/*
 * Registers GameCamera with the engine's reflection through one free function.
 */
#include "game/state/camera_rig/register.h"

#include "game/state/camera_rig/game_camera.h"
#include "platform/core/reflect/type_builder.h"

namespace game {

void registerGameCameraTypes() { engine::registerType<GameCamera>(); }

}  // namespace game
