#pragma once
// The anchored-rectangle arithmetic. A child's anchors are fractions of its parent's rectangle; its
// size is the span between the anchors plus sizeDelta; anchoredPosition is the offset of its pivot
// from the anchors' reference point (the point between the anchors at the pivot's fraction).
// Everything is in the parent's local space, where the parent's pivot is the origin (y up).
#include <glm/vec2.hpp>

#include "platform/ui/ui_rect.h"

namespace engine {

struct RectAnchoring {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 sizeDelta{100.0f};
};

struct RectPlacement {
  glm::vec2 pivotPosition{0.0f};  // in the parent's local space
  UiRect rect;                    // own rectangle, relative to own pivot
};

// The anchors' reference point in the parent's local space.
glm::vec2 anchorReference(const UiRect& parentRect, const RectAnchoring& a);
// Own size before any fitter: the span between the anchors plus sizeDelta.
glm::vec2 anchoredSize(const UiRect& parentRect, const RectAnchoring& a);
// Places a rectangle of `size` with its pivot at `pivotPosition`.
RectPlacement placeRect(glm::vec2 pivotPosition, glm::vec2 size, glm::vec2 pivot);
RectPlacement layoutRect(const UiRect& parentRect, const RectAnchoring& a, glm::vec2 anchoredPosition);

}  // namespace engine
