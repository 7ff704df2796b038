#pragma once
// GunPart: a stickman part of a gun model. It puts itself back where it was enabled whenever it
// is switched off, so a part thrown away by an animation is in place when next shown.
#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class GunPart : public engine::Component {
 public:
  static constexpr const char* TypeName = "GunPart";
  static void Reflect(engine::TypeBuilder<GunPart>& t);

  void OnEnable() override;
  void OnDisable() override;

  glm::vec3 initPos{0.0f};
  glm::vec3 initRot{0.0f};
};

}  // namespace game
