/*
 * Converts rectangles from an element's local space, y up around the pivot, to screen rectangles
 * with y down, and picks sizes for fitted and rasterised sprites. The functions keep no state.
 */
#include "platform/ui/ui_draw.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kSmallestRaster = 4;
constexpr int kLargestRaster = 4096;

}  // namespace

UiQuad quadFor(const Affine2& placement, const UiRect& local, float screenHeight) {
  const glm::vec2 scale = placement.scale();
  // With scale 1, a 100 by 100 rectangle whose min is (-25, -80) has its pivot at (0.25, 0.2) from
  // the top left. An origin of (300, 400) on a screen 1000 high then puts the quad's corner at
  // (275, 580).
  const glm::vec2 size = local.size() * scale;
  // The pivot (local origin) as a fraction of the rectangle, from its top-left corner.
  const glm::vec2 pivotUp = local.width != 0 && local.height != 0 ? -local.min() / local.size() : glm::vec2(0.5f);
  const glm::vec2 pivotTopLeft{pivotUp.x, 1.0f - pivotUp.y};
  const glm::vec2 screenPivot{placement.origin.x, screenHeight - placement.origin.y};
  UiQuad quad;
  quad.rect = Rect{screenPivot.x - pivotTopLeft.x * size.x, screenPivot.y - pivotTopLeft.y * size.y, size.x, size.y};
  quad.pivot = pivotTopLeft;
  quad.rotation = placement.rotation();
  return quad;
}

Rect screenRectFor(const Affine2& placement, const UiRect& local, float screenHeight) {
  const glm::vec2 scale = placement.scale();
  const glm::vec2 lowerLeft = placement.origin + local.min() * scale;
  const glm::vec2 size = local.size() * scale;
  return Rect{lowerLeft.x, screenHeight - lowerLeft.y - size.y, size.x, size.y};
}

UiRect fitAspect(const UiRect& r, float aspect) {
  if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
  // A box wider than the aspect is limited by its height: 200 by 100 at aspect 1 becomes 100 by
  // 100.
  const glm::vec2 size = r.width / r.height > aspect ? glm::vec2(r.height * aspect, r.height)
                                                     : glm::vec2(r.width, r.width / aspect);
  const glm::vec2 lo = r.center() - size * 0.5f;
  return {lo.x, lo.y, size.x, size.y};
}

glm::ivec2 rasterSize(glm::vec2 pixels) {
  auto step = [](float v) {
    // Written as a negation so that NaN also ends here.
    if (!(v > kSmallestRaster)) return kSmallestRaster;
    // 100 becomes 2^6.75, rounded up to 108. The small subtraction keeps a size already on a step,
    // such as 64, from slipping to the next.
    const float rounded = std::exp2(std::ceil(std::log2(v) * 4.0f - 1e-4f) / 4.0f);
    return std::clamp(int(std::ceil(rounded)), kSmallestRaster, kLargestRaster);
  };
  return {step(pixels.x), step(pixels.y)};
}

}  // namespace engine
