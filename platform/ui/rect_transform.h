#pragma once
// RectTransform: the anchored rectangle of a UI element, in canvas units with y up. Its rectangle
// follows from the parent's (see rect_layout.h); its local scale and rotation are the object's
// Transform's. Layout writes the pivot's position into the Transform's local x and y, so world
// positions of UI objects are screen pixels (origin lower-left) once the canvas is laid out. A
// change made to the Transform's local position by others (a reparent that keeps the world
// position, a move tween) is taken over into anchoredPosition at the next read or layout.
#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_parts.h"
#include "platform/ui/ui_rect.h"

namespace engine {

template <class T>
class TypeBuilder;

class RectTransform : public Component {
 public:
  static constexpr const char* TypeName = "RectTransform";
  static void Reflect(TypeBuilder<RectTransform>& t);

  // Switched on or its object shown again: its parent may have changed shape meanwhile.
  void OnEnable() override;

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  glm::vec2 anchoredPosition() const;
  void setAnchorMin(glm::vec2 v);
  void setAnchorMax(glm::vec2 v);
  void setAnchors(glm::vec2 min, glm::vec2 max);
  void setPivot(glm::vec2 v);
  void setSizeDelta(glm::vec2 v);
  void setAnchoredPosition(glm::vec2 v);

  // Own rectangle relative to the pivot, placed in the parent's rectangle of the last layout.
  UiRect rect() const;
  glm::vec2 size() const { return rect().size(); }
  // The parent's RectTransform; none at a canvas root or outside a canvas.
  RectTransform* parentRect() const;

  // Layout (the canvas calls these, parents before children): places this rectangle in the
  // parent's and writes the Transform; the root of a canvas takes `size` around its pivot.
  const UiRect& layoutIn(const UiRect& parentRect);
  const UiRect& layoutAsRoot(glm::vec2 size);
  // The pivot's position in the parent's space as last laid out.
  glm::vec2 layoutPivotPosition() const { return pivotPosition_; }
  // The UI components on this object (graphic, canvas group, button, fitter), enabled or not.
  const UiParts& parts() const { return parts_.of(gameObject()); }

 private:
  RectAnchoring anchoring() const { return {anchorMin_, anchorMax_, pivot_, sizeDelta_}; }
  RectPlacement placementIn(const UiRect& parentRect) const;
  UiRect parentRectOrEmpty() const;
  bool movedElsewhere() const;
  void adoptMovedPosition(const UiRect& parentRect);
  void writeTransform(glm::vec2 pivotPosition);
  void replace();

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
  glm::vec2 anchoredPosition_{0.0f};

  UiRect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
  glm::vec2 pivotPosition_{0.0f};
  glm::vec2 written_{0.0f};  // the local x, y this component last gave the Transform
  bool placed_ = false;
  mutable UiPartsCache parts_;
};

}  // namespace engine
