#pragma once
// CanvasScaler: how canvas units map to screen pixels. By default the canvas scales with the screen
// against the 1080×1920 portrait reference in "Expand" mode: the scale is the smaller of the two
// screen-to-reference ratios, so the whole reference area is always visible and a screen of another
// shape adds canvas room on one axis (a taller phone gets more height, a wider window more width).
// "MatchWidthOrHeight" blends the two ratios logarithmically by `matchWidthOrHeight` (0 width,
// 1 height); "Shrink" takes the larger ratio. Without a scaler one canvas unit is one pixel.
#include <glm/vec2.hpp>

#include "platform/core/component.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class UiScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

struct CanvasScaling {
  UiScaleMode uiScaleMode = UiScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0.5f;
  float scaleFactor = 1.0f;  // ConstantPixelSize only
};

// Pixels per canvas unit on a screen of `screenSize` pixels; always positive.
float canvasScaleFactor(const CanvasScaling& scaling, glm::vec2 screenSize);

class CanvasScaler : public Component {
 public:
  static constexpr const char* TypeName = "CanvasScaler";
  static void Reflect(TypeBuilder<CanvasScaler>& t);

  CanvasScaling scaling() const {
    return {uiScaleMode, referenceResolution, screenMatchMode, matchWidthOrHeight, scaleFactor};
  }

  UiScaleMode uiScaleMode = UiScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0.5f;
  float scaleFactor = 1.0f;
};

}  // namespace engine
