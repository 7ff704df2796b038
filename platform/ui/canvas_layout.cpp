/*
 * Walks a UI tree depth first and appends one element per object. Each element is derived from its
 * parent's, with placements and alphas multiplied and group flags and-ed, so no step has to look
 * further up. Below the root, an inactive or dying object, or one without a RectTransform, cuts
 * off its whole branch. Buttons get their tint during the walk, through applyLook().
 */
#include "platform/ui/canvas_layout.h"

#include <typeinfo>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

// The enabled UI components of an element.
struct ElementParts {
  RectTransform* rect = nullptr;
  Graphic* graphic = nullptr;
  const CanvasGroup* group = nullptr;
  Button* button = nullptr;
};

template <class T>
T* ifEnabled(T* c) {
  return c && c->enabled() ? c : nullptr;
}

// The object's RectTransform. UI objects usually carry it first, and comparing the exact type is
// far cheaper than the general cast that searching the components takes.
RectTransform* rectOf(const GameObject& object) {
  const auto& components = object.components();
  if (!components.empty() && typeid(*components.front()) == typeid(RectTransform))
    return static_cast<RectTransform*>(components.front().get());
  return object.GetComponent<RectTransform>();
}

ElementParts partsOf(RectTransform* rect) {
  if (!rect) return {};
  const UiParts& parts = rect->parts();
  return {rect, ifEnabled(parts.graphic), ifEnabled(parts.group), ifEnabled(parts.button)};
}

// The Transform's rotation and scale, seen in the canvas plane, around the laid-out pivot.
Affine2 localPlacement(const Transform& t, glm::vec2 pivotPosition) {
  const glm::quat q = t.localRotation();
  const glm::vec3 s = t.localScale();
  // Each scaled axis is rotated in 3D and its z dropped: a scale of 2 turned 90° about z gives an
  // x axis of (0, 2), and a tilt of 60° about y halves the x axis.
  return {glm::vec2(q * glm::vec3(s.x, 0.0f, 0.0f)), glm::vec2(q * glm::vec3(0.0f, s.y, 0.0f)), pivotPosition};
}

UiElement elementOf(GameObject& object, const ElementParts& parts, const UiElement& parent, const Affine2& local) {
  UiElement e;
  e.object = &object;
  e.rect = parts.rect;
  e.graphic = parts.graphic;
  e.placement = parent.placement * local;
  e.alpha = parent.alpha * (parts.group ? parts.group->alpha() : 1.0f);
  e.interactable = parent.interactable && (!parts.group || parts.group->interactable());
  e.blocksRaycasts = parent.blocksRaycasts && (!parts.group || parts.group->blocksRaycasts());
  // applyLook() needs the combined flag, so e.interactable must be set before this.
  const float pressScale = parts.button ? parts.button->applyLook(e.interactable, parts.graphic).scale : 1.0f;
  // The press scale goes only into drawPlacement; children inherit it from there and shrink with
  // the button.
  e.drawPlacement = parent.drawPlacement * local * Affine2::scaling(glm::vec2(pressScale));
  return e;
}

void layoutChildren(const Transform& parentTransform, const UiElement& parent, std::vector<UiElement>& out) {
  for (Transform* child : parentTransform.children()) {
    GameObject& object = child->gameObject();
    if (!object.activeSelf() || object.isDestroying()) continue;
    const ElementParts parts = partsOf(rectOf(object));
    if (!parts.rect) continue;
    const UiRect rect = parts.rect->layoutIn(parent.localRect);
    UiElement e = elementOf(object, parts, parent, localPlacement(*child, parts.rect->layoutPivotPosition()));
    e.localRect = rect;
    // Parents go in before their children, which puts children on top. The recursion gets the
    // local `e`, because a reference into `out` would dangle once the vector grows.
    out.push_back(e);
    layoutChildren(*child, e, out);
  }
}

}  // namespace

void layoutUiTree(RectTransform& root, const Affine2& rootPlacement, std::vector<UiElement>& out) {
  GameObject& object = root.gameObject();
  UiElement top;
  // An identity parent lets the root go through elementOf() like any other element.
  top.placement = top.drawPlacement = Affine2{};
  UiElement e = elementOf(object, partsOf(&root), top, rootPlacement);
  e.localRect = root.rect();
  out.push_back(e);
  layoutChildren(object.transform(), e, out);
}

}  // namespace engine
