#pragma once
// From laid-out UI elements to the renderer's UI commands (screen pixels, origin top-left).
#include <glm/vec2.hpp>

#include "platform/render/render_frame.h"
#include "platform/ui/affine2.h"
#include "platform/ui/ui_rect.h"

namespace engine {

class Renderer;

// What a graphic needs to put itself into a frame.
struct UiDrawContext {
  RenderFrame& frame;
  Renderer* renderer;  // none headless
  float screenHeight;  // pixels, to turn y up into y down
  float canvasScale;   // pixels per canvas unit
  float textScale;     // the player's text size (UiScreen)
};

// The quad covering `local` (a rectangle in the element's space) under `placement`, rotating about
// the element's pivot.
UiQuad quadFor(const Affine2& placement, const UiRect& local, float screenHeight);
// The axis-aligned screen rectangle of `local` under `placement`, ignoring rotation.
Rect screenRectFor(const Affine2& placement, const UiRect& local, float screenHeight);
// The largest rectangle of `aspect` (width ÷ height) centred inside `r`.
UiRect fitAspect(const UiRect& r, float aspect);
// The pixel size to rasterise a sprite shown at `pixels`: rounded up to steps of a quarter octave,
// so a size animated by a tween reuses a few rasters instead of making one per frame.
glm::ivec2 rasterSize(glm::vec2 pixels);

}  // namespace engine
