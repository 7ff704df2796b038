/*
 * Computes where an anchored rectangle's pivot lies in its parent and what shape it has around
 * that pivot.
 */
#include "platform/ui/rect_layout.h"

namespace engine {

namespace {

glm::vec2 at(const UiRect& r, glm::vec2 fraction) { return r.min() + r.size() * fraction; }

}  // namespace

glm::vec2 anchorReference(const UiRect& parentRect, const RectAnchoring& a) {
  const glm::vec2 lo = at(parentRect, a.anchorMin);
  const glm::vec2 hi = at(parentRect, a.anchorMax);
  return lo + (hi - lo) * a.pivot;
}

glm::vec2 anchoredSize(const UiRect& parentRect, const RectAnchoring& a) {
  // Anchors 0 and 1 in a parent 1080 wide with sizeDelta -40 give 1040; equal anchors leave
  // sizeDelta alone.
  return (a.anchorMax - a.anchorMin) * parentRect.size() + a.sizeDelta;
}

RectPlacement placeRect(glm::vec2 pivotPosition, glm::vec2 size, glm::vec2 pivot) {
  // A centred pivot on a 100×40 rectangle puts the lower corner at (-50, -20).
  const glm::vec2 lo = -pivot * size;
  return {pivotPosition, UiRect{lo.x, lo.y, size.x, size.y}};
}

RectPlacement layoutRect(const UiRect& parentRect, const RectAnchoring& a, glm::vec2 anchoredPosition) {
  return placeRect(anchorReference(parentRect, a) + anchoredPosition, anchoredSize(parentRect, a), a.pivot);
}

}  // namespace engine
