/*
 * Produces two views of the same text: a label added to the frame, and the screen rectangle that
 * label covers. Both skip the same labels and take point and height from the transform in the same
 * way, so a change to one path must be repeated in the other or the rectangle stops matching the
 * picture.
 */
#include "platform/scene/label3d.h"

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/render/label_rect.h"
#include "platform/render/render_frame.h"
#include "platform/render/renderer.h"

namespace engine {

void Label3D::Reflect(TypeBuilder<Label3D>& t) {
  t.field("text", &Label3D::text_)
      .field("height", &Label3D::height)
      .field("offset", &Label3D::offset)
      .field("color", &Label3D::color)
      .field("outlineColor", &Label3D::outlineColor)
      .field("outlineWidth", &Label3D::outlineWidth);
}

std::optional<Rect> Label3D::screenRect(const Camera& camera, glm::vec2 screenSize, const Renderer& renderer) const {
  if (text_.empty() || color.a <= 0.0f) return std::nullopt;
  // As drawn: the text block centred on the point, along the view's right and up axes.
  return labelScreenRect(camera, transform().transformPoint(offset), renderer.measureText(text_, height * transform().lossyScale().y),
                         screenSize);
}

void Label3D::draw(RenderFrame& frame, const DrawContext&) const {
  if (text_.empty() || color.a <= 0.0f) return;
  TextLabel label;
  label.position = transform().transformPoint(offset);
  // Only the Y scale counts: height 0.5 under a world Y scale of 2 gives 1.0.
  label.height = height * transform().lossyScale().y;
  label.color = color;
  label.outline = Outline{outlineColor, outlineWidth};
  frame.addLabel(text_, label);
}

}  // namespace engine
