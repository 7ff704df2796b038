#pragma once
// LabelShield: marks a UI element (a HUD bar, a counter) that the scene's 3D labels keep clear
// of. A label fades out as it comes within a short ramp of a shown shield, of the window's edge
// or of a nearer label that is drawn, and is not drawn at all once it touches one: no number sits
// under the HUD, half off screen or over another (of two gates in a row, the nearer one's numbers
// show). One pass over the frame applies it; the automation protocol asks the same question.
#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/render/render_frame.h"
#include "platform/ui/ui_queries.h"

namespace engine {

template <class T>
class TypeBuilder;
class World;
class Renderer;
class Canvas;

class LabelShield : public Component {
 public:
  static constexpr const char* TypeName = "LabelShield";
  static void Reflect(TypeBuilder<LabelShield>& t);
};

// A label as placed on screen, with its distance from the eye.
struct PlacedLabel {
  Rect rect;
  float distance = 0.0f;
};

// The shields of one frame, gathered from the last layout and applied to the frame's labels. Its
// lists keep their capacity from frame to frame, so a steady frame allocates nothing.
class LabelShields {
 public:
  // The screen boxes of the shields shown in the last layout (active, enabled, under canvas
  // groups that are not fully transparent).
  void collect(World& world);
  const std::vector<ScreenBox>& boxes() const { return boxes_; }
  // What share of its alpha each of `labels` keeps (0 to 1, in their order) on a `screen`-sized
  // window: its least gap to the window's edges, the shields and every nearer label drawn
  // (kept above 0), over the ramp. Nearer labels are settled first, so the nearer of two stays.
  const std::vector<float>& clearances(const std::vector<PlacedLabel>& labels, glm::vec2 screen);
  // Fades every label of `frame` by its clearance (measured as the renderer draws it) and drops
  // the ones with none left.
  void fade(RenderFrame& frame, const Renderer& renderer);

 private:
  std::vector<ScreenBox> boxes_;
  std::vector<Canvas*> canvases_;
  std::vector<PlacedLabel> placed_;
  std::vector<float> clear_;
  std::vector<std::size_t> order_;
};

// The ramp for a window of `screen` pixels: a fortieth of its shorter side.
float labelClearanceRamp(glm::vec2 screen);

}  // namespace engine
