#pragma once
// Graphic: the base of UI components that draw (Image, RawImage, Text): a colour, whether the
// pointer can hit it, and the tint a button lays over it while pressed or disabled.
#include <glm/vec4.hpp>

#include "platform/core/component.h"

namespace engine {

struct UiDrawContext;
struct UiElement;

class Graphic : public Component {
 public:
  glm::vec4 color() const { return color_; }
  void setColor(glm::vec4 color) { color_ = color; }
  float alpha() const { return color_.a; }
  void setAlpha(float alpha) { color_.a = alpha; }
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }

  // Multiplies the colour when drawn; set by a button on its target graphic.
  glm::vec4 tint() const { return tint_; }
  void setTint(glm::vec4 tint) { tint_ = tint; }

  // Adds this graphic's commands for `element` (its own laid-out element) to the frame.
  virtual void emit(const UiDrawContext& ctx, const UiElement& element) const = 0;

 protected:
  // The colour to draw with under canvas groups of `groupAlpha`.
  glm::vec4 drawColor(float groupAlpha) const;

  glm::vec4 color_{1.0f};
  bool raycastTarget_ = true;

 private:
  glm::vec4 tint_{1.0f};
};

}  // namespace engine
