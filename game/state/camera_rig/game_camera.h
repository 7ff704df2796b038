#pragma once
// GameCamera: the rig of the run's views. It holds the level's virtual cameras and switches
// between them by the name of their objects; the camera brain blends the view to the one shown
// (cuts, with reduce motion on).
#include <string>
#include <vector>

#include "platform/camera/virtual_camera.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class GameCamera : public engine::Component {
 public:
  static constexpr const char* TypeName = "GameCamera";
  static void Reflect(engine::TypeBuilder<GameCamera>& t);

  void Start() override;

  // Activates every camera whose object is called `name` and deactivates the rest; for
  // "TreasureCamera" the camera at index 3 then follows and looks at the object tagged "Treasure".
  void SwapCamera(std::string name);

  // The views of the run; index 3 is the treasure camera.
  std::vector<engine::Ref<engine::VirtualCamera>> vCameras;
};

}  // namespace game
