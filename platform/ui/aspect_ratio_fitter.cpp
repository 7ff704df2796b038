/*
 * Reshapes a rectangle that is already laid out so that width over height equals the ratio.
 * Enabling or disabling only marks the UI layout stale; fit() stores nothing and returns a new
 * placement, built from the placed size in the two one-side modes and from the parent's size in
 * the other two.
 */
#include "platform/ui/aspect_ratio_fitter.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/ui/layout_stamp.h"

namespace engine {

void AspectRatioFitter::Reflect(TypeBuilder<AspectRatioFitter>& t) {
  t.field("aspectMode", &AspectRatioFitter::aspectMode).field("aspectRatio", &AspectRatioFitter::aspectRatio);
}

void AspectRatioFitter::OnEnable() { markUiLayoutStale(); }

void AspectRatioFitter::OnDisable() { markUiLayoutStale(); }

RectPlacement AspectRatioFitter::fit(const UiRect& parentRect, const RectAnchoring& anchoring,
                                     glm::vec2 anchoredPosition, const RectPlacement& placed) const {
  if (aspectRatio <= 0.0f) return placed;
  const glm::vec2 size = placed.rect.size();
  const glm::vec2 parent = parentRect.size();
  switch (aspectMode) {
    case AspectMode::None: return placed;
    case AspectMode::WidthControlsHeight:
      return placeRect(placed.pivotPosition, {size.x, size.x / aspectRatio}, anchoring.pivot);
    case AspectMode::HeightControlsWidth:
      return placeRect(placed.pivotPosition, {size.y * aspectRatio, size.y}, anchoring.pivot);
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      const float byWidth = parent.x / aspectRatio;  // height when the width is the parent's
      const bool widthLimits = aspectMode == AspectMode::FitInParent ? byWidth <= parent.y : byWidth >= parent.y;
      // In a 400×300 parent with ratio 2, byWidth is 200: FitInParent takes 400×200, while
      // EnvelopeParent finds 200 too low and takes 600×300.
      const glm::vec2 fitted = widthLimits ? glm::vec2(parent.x, byWidth) : glm::vec2(parent.y * aspectRatio, parent.y);
      const RectAnchoring stretched{{0.0f, 0.0f}, {1.0f, 1.0f}, anchoring.pivot, fitted - parent};
      return layoutRect(parentRect, stretched, anchoredPosition);
    }
  }
  return placed;
}

}  // namespace engine
