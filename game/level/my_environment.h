#pragma once
// MyEnvironment: a scenery object whose meshes all take one colour (its "material").
#include <glm/vec4.hpp>

#include "platform/core/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class MyEnvironment : public engine::Component {
 public:
  static constexpr const char* TypeName = "MyEnvironment";
  static void Reflect(engine::TypeBuilder<MyEnvironment>& t);

  // Paints every mesh renderer of this object and of all its children, active or not.
  void ChangeMaterial(glm::vec4 material);
};

}  // namespace game
