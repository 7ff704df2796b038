#pragma once
// MeshRenderer: draws one named mesh at its object's transform in a colour (the material colour
// the game changes and tweens). `offset` and `meshScale` place the mesh inside the object.
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/component.h"
#include "platform/scene/drawable.h"

namespace engine {

template <class T>
class TypeBuilder;

class MeshRenderer : public Component, public Drawable {
 public:
  static constexpr const char* TypeName = "MeshRenderer";
  static void Reflect(TypeBuilder<MeshRenderer>& t);

  glm::vec4 color() const { return color_; }
  void setColor(glm::vec4 c) { color_ = c; }
  void setAlpha(float a) { color_.a = a; }
  void draw(RenderFrame& frame, const DrawContext& ctx) const override;

  std::string mesh = "box";
  glm::vec3 offset{0.0f};
  glm::vec3 meshScale{1.0f};
  bool transparent = false;

 private:
  glm::vec4 color_{1.0f};
};

}  // namespace engine
