#include "platform/scene/label3d.h"

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/render/render_frame.h"
#include "platform/render/renderer.h"

#include <algorithm>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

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
  const glm::vec3 centre = transform().transformPoint(offset);
  const glm::vec2 half = renderer.measureText(text_, height * transform().lossyScale().y) * 0.5f;
  const glm::mat4& view = camera.view;
  const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
  const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
  const glm::mat4 viewProjection = camera.projection * view;
  glm::vec2 low(1e30f), high(-1e30f);
  for (const float sx : {-1.0f, 1.0f})
    for (const float sy : {-1.0f, 1.0f}) {
      const glm::vec4 clip = viewProjection * glm::vec4(centre + right * (sx * half.x) + up * (sy * half.y), 1.0f);
      if (clip.w <= 0.0f) return std::nullopt;
      const glm::vec2 screen((clip.x / clip.w + 1.0f) * 0.5f * screenSize.x, (1.0f - clip.y / clip.w) * 0.5f * screenSize.y);
      low = glm::min(low, screen);
      high = glm::max(high, screen);
    }
  return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

void Label3D::draw(RenderFrame& frame, const DrawContext&) const {
  if (text_.empty() || color.a <= 0.0f) return;
  TextLabel label;
  label.position = transform().transformPoint(offset);
  label.height = height * transform().lossyScale().y;
  label.color = color;
  label.outline = Outline{outlineColor, outlineWidth};
  frame.addLabel(text_, label);
}

}  // namespace engine
