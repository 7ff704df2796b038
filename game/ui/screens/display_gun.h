#pragma once
// DisplayGun: a display model that drops into view each time it is shown (2 units down from where
// it stands, with a small overshoot) and turns about its up axis while shown. Hidden, it goes back
// to the place it had when it was created.
#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class DisplayGun : public engine::Component {
 public:
  static constexpr const char* TypeName = "DisplayGun";
  static void Reflect(engine::TypeBuilder<DisplayGun>& t);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  float rotationSpeed = 75.0f;  // degrees per second
  glm::vec3 originPos{0.0f};
};

}  // namespace game
