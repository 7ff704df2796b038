#pragma once
// UiScreen: the screen the canvases lay out on, as a service: its size in pixels and the device's
// safe area (the part not covered by notches and rounded corners). The app sets the size from the
// window; on the desktop the safe area is the whole window unless insets are set. The text scale is
// the player's text size: labels grow by it as far as their boxes let them (Text).
#include <glm/vec2.hpp>

#include "platform/ui/ui_rect.h"

namespace engine {

class World;

class UiScreen {
 public:
  static constexpr glm::vec2 kDefaultSize{540.0f, 960.0f};

  glm::vec2 size() const { return size_; }
  void setSize(glm::vec2 size) { size_ = size; }

  // Insets from each edge in pixels; they follow later changes of the size.
  void setSafeInsets(float left, float top, float right, float bottom);
  // The safe area in pixels with the origin at the screen's lower-left corner (x, y: its own
  // lower-left corner), as devices report it.
  UiRect safeArea() const;
  // The safe area as fractions of the screen, ready to be a rectangle's anchorMin and anchorMax.
  glm::vec2 safeAnchorMin() const;
  glm::vec2 safeAnchorMax() const;

  // 1 draws text at its designed size; larger values (up to kMaxTextScale) enlarge it.
  static constexpr float kMaxTextScale = 2.0f;
  float textScale() const { return textScale_; }
  // Kept within [1, kMaxTextScale]; anything else (NaN included) reads as 1.
  void setTextScale(float scale);

 private:
  glm::vec2 size_ = kDefaultSize;
  float left_ = 0.0f, top_ = 0.0f, right_ = 0.0f, bottom_ = 0.0f;
  float textScale_ = 1.0f;
};

// The world's screen size: its UiScreen service's, else the default size.
glm::vec2 screenSizeOf(const World& world);
// The world's text scale: its UiScreen service's, else 1.
float textScaleOf(const World& world);

}  // namespace engine
