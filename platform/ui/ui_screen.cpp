/*
 * Turns the screen size and the edge insets into a safe rectangle, in pixels and as fractions of
 * the screen. The rectangle is worked out from the stored values on each call, so a resize needs
 * no refresh.
 */
#include "platform/ui/ui_screen.h"

#include <algorithm>

#include "platform/core/world.h"

namespace engine {

void UiScreen::setSafeInsets(float left, float top, float right, float bottom) {
  left_ = std::max(left, 0.0f);
  top_ = std::max(top, 0.0f);
  right_ = std::max(right, 0.0f);
  bottom_ = std::max(bottom, 0.0f);
}

UiRect UiScreen::safeArea() const {
  const float width = std::max(size_.x - left_ - right_, 0.0f);
  const float height = std::max(size_.y - top_ - bottom_, 0.0f);
  // The corner stays on the screen when an inset exceeds it: on a 540 wide screen, left 600 gives
  // x 540 and width 0.
  return {std::min(left_, size_.x), std::min(bottom_, size_.y), width, height};
}

void UiScreen::setTextScale(float scale) {
  textScale_ = scale >= 1.0f && scale <= kMaxTextScale ? scale : 1.0f;
}

glm::vec2 UiScreen::safeAnchorMin() const {
  // A screen without area would divide by zero, so the anchors then span it whole, 0 to 1.
  return size_.x > 0 && size_.y > 0 ? safeArea().min() / size_ : glm::vec2(0.0f);
}

glm::vec2 UiScreen::safeAnchorMax() const {
  return size_.x > 0 && size_.y > 0 ? safeArea().max() / size_ : glm::vec2(1.0f);
}

glm::vec2 screenSizeOf(const World& world) {
  const UiScreen* screen = world.service<UiScreen>();
  return screen ? screen->size() : UiScreen::kDefaultSize;
}

float textScaleOf(const World& world) {
  const UiScreen* screen = world.service<UiScreen>();
  return screen ? screen->textScale() : 1.0f;
}

}  // namespace engine
