/*
 * Works out how many screen pixels one canvas unit covers and lists the scaler's fields for
 * reflection.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/reflect/type_builder.h"

namespace engine {

float canvasScaleFactor(const CanvasScaling& s, glm::vec2 screenSize) {
  if (s.uiScaleMode == UiScaleMode::ConstantPixelSize) return s.scaleFactor > 0.0f ? s.scaleFactor : 1.0f;
  // A zero or negative side would give a useless ratio or a logarithm of zero, so such sizes fall
  // back to one pixel per unit.
  if (s.referenceResolution.x <= 0.0f || s.referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
      screenSize.y <= 0.0f)
    return 1.0f;
  const float byWidth = screenSize.x / s.referenceResolution.x;
  const float byHeight = screenSize.y / s.referenceResolution.y;
  switch (s.screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight: {
      const float match = std::clamp(s.matchWidthOrHeight, 0.0f, 1.0f);
      // Blending the logarithms lets opposite ratios cancel out: 2 and 0.5 at match 0.5 give
      // exp2(0) = 1, where a plain average would give 1.25.
      return std::exp2(std::lerp(std::log2(byWidth), std::log2(byHeight), match));
    }
  }
  return 1.0f;
}

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
  t.field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .field("referenceResolution", &CanvasScaler::referenceResolution)
      .field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .field("scaleFactor", &CanvasScaler::scaleFactor);
}

}  // namespace engine
