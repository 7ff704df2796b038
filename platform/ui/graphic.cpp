/*
 * Combines colour, tint and group alpha into the colour drawn.
 */
#include "platform/ui/graphic.h"

namespace engine {

glm::vec4 Graphic::drawColor(float groupAlpha) const {
  glm::vec4 c = color_ * tint_;
  c.a *= groupAlpha;
  return c;
}

}  // namespace engine
