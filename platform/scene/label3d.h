#pragma once
// Label3D: a number or word floating at its object in the 3D scene, always facing the camera
// (the numbers on gates, blocks, walls, safes, lanes and the boss).
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/component.h"
#include "platform/scene/drawable.h"

namespace engine {

template <class T>
class TypeBuilder;
class Renderer;
struct Camera;
struct Rect;

class Label3D : public Component, public Drawable {
 public:
  static constexpr const char* TypeName = "Label3D";
  static void Reflect(TypeBuilder<Label3D>& t);

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  void draw(RenderFrame& frame, const DrawContext& ctx) const override;
  // Where the label's text block shows when drawn from `camera` on a screen of `screenSize`
  // pixels (origin top-left), measured with the renderer's font; none when it is not drawn (no
  // text, fully transparent) or stands behind the eye.
  std::optional<Rect> screenRect(const Camera& camera, glm::vec2 screenSize, const Renderer& renderer) const;

  float height = 1.0f;
  glm::vec3 offset{0.0f};
  glm::vec4 color{1.0f};
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.8f};
  float outlineWidth = 0.06f;

 private:
  std::string text_;
};

}  // namespace engine
