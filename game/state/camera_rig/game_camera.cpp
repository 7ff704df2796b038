/*
 * Switches views by activating the cameras whose object bears the requested name and deactivating
 * the others in the list. The treasure view is also aimed at its target as it is chosen.
 */
#include "game/state/camera_rig/game_camera.h"

#include "game/state/accessibility.h"
#include "platform/camera/camera_brain.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"

namespace game {

namespace {

// Counted from zero, so this is the fourth entry of vCameras. Activation goes by name but aiming
// goes by this position, so the list order matters.
constexpr std::size_t kTreasureCameraIndex = 3;

}  // namespace

void GameCamera::Reflect(engine::TypeBuilder<GameCamera>& t) {
  t.field("vCameras", &GameCamera::vCameras).method("SwapCamera", &GameCamera::SwapCamera);
}

void GameCamera::Start() { SwapCamera("StartCamera"); }

void GameCamera::SwapCamera(std::string name) {
  // With reduce motion the view cuts to the new camera instead of swinging over to it.
  if (engine::CameraBrain* brain = world().service<engine::CameraBrain>())
    brain->setBlendLimit(Accessibility::ReduceMotion() ? std::optional<float>(0.0f) : std::nullopt);
  // A name that no camera bears leaves every listed camera inactive.
  for (const engine::Ref<engine::VirtualCamera>& camera : vCameras)
    if (camera) camera->gameObject().SetActive(camera->gameObject().name() == name);
  if (name != "TreasureCamera" || vCameras.size() <= kTreasureCameraIndex) return;
  engine::VirtualCamera* treasureCamera = vCameras[kTreasureCameraIndex].get();
  // Looked up at the switch and not in Start, so the treasure may appear later in the scene.
  engine::GameObject* treasure = world().FindWithTag("Treasure");
  if (!treasureCamera || !treasure) return;
  treasureCamera->follow = &treasure->transform();
  treasureCamera->lookAt = &treasure->transform();
}

}  // namespace game
