#pragma once
// A world with an eye (SceneCamera + CameraBrain) and a helper to add virtual cameras.
#include <string>

#include <gtest/gtest.h>

#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/world.h"
#include "platform/scene/scene_camera.h"

namespace cameratest {

class CameraWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.05f;

  CameraWorld() {
    engine::GameObject* eyeObject = world.CreateObject("Eye");
    eye = eyeObject->AddComponent<engine::SceneCamera>();
    brain = eyeObject->AddComponent<engine::CameraBrain>();
  }

  // A camera standing at `position` facing +Z; inactive cameras wait to be switched on.
  engine::VirtualCamera* addCamera(const std::string& name, glm::vec3 position, bool active = true) {
    engine::GameObject* o = world.CreateObject(name);
    o->transform().setPosition(position);
    o->SetActive(active);
    return o->AddComponent<engine::VirtualCamera>();
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }

  glm::vec3 eyePosition() const { return eye->transform().position(); }

  engine::World world{SQUADGUN_ASSET_DIR, 1};
  engine::SceneCamera* eye = nullptr;
  engine::CameraBrain* brain = nullptr;
};

}  // namespace cameratest
