/*
 * Keeps a rectangle's anchored position, its shape and the object's Transform in agreement. A
 * layout or a setter computes the placement from the parent's rectangle, stores the shape and
 * writes the pivot position to the Transform. That position is remembered, so a later difference
 * means the Transform was moved directly, and the move is turned into an anchored position before
 * anything is placed again. Parents have to be laid out before their children, which read the
 * parent's stored rectangle.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/aspect_ratio_fitter.h"
#include "platform/ui/layout_stamp.h"

namespace engine {

void UiRect::Reflect(TypeBuilder<UiRect>& t) {
  t.field("x", &UiRect::x).field("y", &UiRect::y).field("width", &UiRect::width).field("height", &UiRect::height);
}

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  t.field("anchorMin", &RectTransform::anchorMin_)
      .field("anchorMax", &RectTransform::anchorMax_)
      .field("pivot", &RectTransform::pivot_)
      .field("sizeDelta", &RectTransform::sizeDelta_)
      .field("anchoredPosition", &RectTransform::anchoredPosition_)
      .property("rect", &RectTransform::rect)
      .property("size", &RectTransform::size);
}

void RectTransform::OnEnable() { markUiLayoutStale(); }

// Looks at the direct parent only: under an object without a RectTransform, this one is treated as
// a root.
RectTransform* RectTransform::parentRect() const {
  const Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

UiRect RectTransform::parentRectOrEmpty() const {
  const RectTransform* parent = parentRect();
  return parent ? parent->rect_ : UiRect{};
}

RectPlacement RectTransform::placementIn(const UiRect& parentRect) const {
  const RectPlacement placed = layoutRect(parentRect, anchoring(), anchoredPosition_);
  const AspectRatioFitter* fitter = parts().fitter;
  if (!fitter || !fitter->enabled()) return placed;
  // The fitter gets the plain placement as its starting point and may replace both pivot position
  // and size.
  return fitter->fit(parentRect, anchoring(), anchoredPosition_, placed);
}

bool RectTransform::movedElsewhere() const {
  // Compares x and y only, so a change of depth is not a move. Until the first placement there is
  // nothing to compare with, and the Transform's initial position is ignored.
  return placed_ && glm::vec2(transform().localPosition()) != written_;
}

void RectTransform::adoptMovedPosition(const UiRect& parentRect) {
  if (!movedElsewhere()) return;
  // Taking the offset back out of the placement leaves the reference point. If that is at x 100
  // and the Transform was moved to 130, the anchored position becomes 30.
  const glm::vec2 reference = placementIn(parentRect).pivotPosition - anchoredPosition_;
  anchoredPosition_ = glm::vec2(transform().localPosition()) - reference;
}

// Reports a pending move with the same arithmetic as adoptMovedPosition but stores nothing, so
// reading leaves the state as it was.
glm::vec2 RectTransform::anchoredPosition() const {
  if (!movedElsewhere()) return anchoredPosition_;
  const glm::vec2 reference = placementIn(parentRectOrEmpty()).pivotPosition - anchoredPosition_;
  return glm::vec2(transform().localPosition()) - reference;
}

void RectTransform::writeTransform(glm::vec2 pivotPosition) {
  pivotPosition_ = pivotPosition;
  const glm::vec3 local = transform().localPosition();
  // Keeps the Transform's own z and skips the write when x and y already match.
  if (glm::vec2(local) != pivotPosition) transform().setLocalPosition({pivotPosition, local.z});
  written_ = pivotPosition;
  placed_ = true;
}

const UiRect& RectTransform::layoutIn(const UiRect& parentRect) {
  // Has to come before the placement, or writeTransform would overwrite a direct move with the old
  // position.
  adoptMovedPosition(parentRect);
  const RectPlacement placed = placementIn(parentRect);
  rect_ = placed.rect;
  writeTransform(placed.pivotPosition);
  return rect_;
}

const UiRect& RectTransform::layoutAsRoot(glm::vec2 size) {
  // A root's pivot is its origin, and its Transform is left alone.
  rect_ = placeRect({0.0f, 0.0f}, size, pivot_).rect;
  return rect_;
}

UiRect RectTransform::rect() const {
  if (!parentRect()) return rect_;
  // Computed afresh from the current fields, so it also reflects values written without a setter.
  return placementIn(parentRectOrEmpty()).rect;
}

// Re-places this rectangle in its parent's last rectangle at once, so that the Transform (and the
// world position others read) follows every setter without waiting for the next layout. Children
// are placed in this rectangle by the next layout, so a new shape with children below marks the
// layout stale; so does any change to a canvas's own rectangle.
void RectTransform::replace() {
  if (!parentRect()) {
    markUiLayoutStale();
    return;
  }
  const RectPlacement placed = placementIn(parentRectOrEmpty());
  // Compared before rect_ is overwritten below. A pure move keeps the same shape and needs no new
  // layout for the children.
  if (placed.rect != rect_ && transform().childCount() > 0) markUiLayoutStale();
  rect_ = placed.rect;
  writeTransform(placed.pivotPosition);
}

void RectTransform::setAnchorMin(glm::vec2 v) {
  // As in the setters below, a pending move is adopted while the old values still stand, because
  // it was made relative to the old reference point.
  adoptMovedPosition(parentRectOrEmpty());
  anchorMin_ = v;
  replace();
}

void RectTransform::setAnchorMax(glm::vec2 v) {
  adoptMovedPosition(parentRectOrEmpty());
  anchorMax_ = v;
  replace();
}

void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
  adoptMovedPosition(parentRectOrEmpty());
  anchorMin_ = min;
  anchorMax_ = max;
  // Both anchors change before one placement, so no shape with only one of them set is ever
  // written.
  replace();
}

void RectTransform::setPivot(glm::vec2 v) {
  adoptMovedPosition(parentRectOrEmpty());
  // The anchored position is kept, so the rectangle shifts around its pivot: with equal anchors
  // and width 100, going from pivot 0.5 to 0 changes its span from -50..50 to 0..100.
  pivot_ = v;
  replace();
}

void RectTransform::setSizeDelta(glm::vec2 v) {
  adoptMovedPosition(parentRectOrEmpty());
  sizeDelta_ = v;
  replace();
}

void RectTransform::setAnchoredPosition(glm::vec2 v) {
  anchoredPosition_ = v;
  placed_ = false;  // the new value wins over any pending move of the Transform
  replace();
}

}  // namespace engine
