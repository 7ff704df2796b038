/*
 * Projects the four corners of a camera-facing block to pixels and returns the box that encloses
 * them.
 */
#include "platform/render/label_rect.h"

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace engine {

std::optional<Rect> labelScreenRect(const Camera& camera, glm::vec3 centre, glm::vec2 size, glm::vec2 screenSize) {
  const glm::vec2 half = size * 0.5f;
  const glm::mat4& view = camera.view;
  // Rows of the view matrix's rotation are the camera's axes in world space; glm indexes the
  // column first.
  const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
  const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
  const glm::mat4 viewProjection = camera.projection * view;
  glm::vec2 low(1e30f), high(-1e30f);
  for (const float sx : {-1.0f, 1.0f})
    for (const float sy : {-1.0f, 1.0f}) {
      const glm::vec4 clip = viewProjection * glm::vec4(centre + right * (sx * half.x) + up * (sy * half.y), 1.0f);
      // Dividing by a w of zero or less would give no usable position.
      if (clip.w <= 0.0f) return std::nullopt;
      // Clip y points up and pixels run down, so y/w = 1 lands on row 0.
      const glm::vec2 screen((clip.x / clip.w + 1.0f) * 0.5f * screenSize.x, (1.0f - clip.y / clip.w) * 0.5f * screenSize.y);
      low = glm::min(low, screen);
      high = glm::max(high, screen);
    }
  return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
