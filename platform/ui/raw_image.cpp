/*
 * Draws a texture as a single quad in the graphic's final colour and reflects only the fields
 * shared by graphics.
 */
#include "platform/ui/raw_image.h"

#include "platform/ui/graphic_reflect.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_element.h"

namespace engine {

void RawImage::Reflect(TypeBuilder<RawImage>& t) { GraphicFields<RawImage>::reflect(t); }

void RawImage::emit(const UiDrawContext& ctx, const UiElement& element) const {
  const glm::vec4 color = drawColor(element.alpha);
  // The alpha tested already includes the tint and canvas groups, so a fully faded group adds no
  // quad.
  if (texture_.isNone() || color.a <= 0.0f) return;
  UiQuad quad = quadFor(element.drawPlacement, element.localRect, ctx.screenHeight);
  quad.color = color;
  quad.texture = texture_;
  ctx.frame.addQuad(quad);
}

}  // namespace engine
