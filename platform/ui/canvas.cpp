/*
 * Lays out UI trees for a screen size, draws them and finds the element under a pointer.
 * updateLayout() refills elements_ and records the stamp, screen size and scale it used;
 * layoutCurrent() compares against those records. The late-stage hook lays out only root canvases
 * whose records no longer match, while draw() lays out every time. OnEnable() and OnDisable() keep
 * one list for all worlds, which rootCanvases() filters and sorts.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cassert>

#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/ui/canvas_layout.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_stamp.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_screen.h"

namespace engine {

namespace {

// Enabled canvases of every live world; a Ref reads none once its canvas is gone.
std::vector<Ref<Canvas>>& enabledCanvases() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

// Writes a sort key in hierarchy order into `key` (reusing its storage): persistent roots first,
// then scene roots, then sibling indices down to the object.
void hierarchyKey(const GameObject& object, std::vector<int>& key) {
  key.clear();
  const Transform* t = &object.transform();
  // Indices are gathered from the object upwards and reversed at the end, so comparing two keys
  // gives hierarchy order. With three persistent roots, an object at sibling index 2, under a
  // parent at index 0 in the first scene root, gets {3, 0, 2}. An ancestor's key is a prefix of
  // this and sorts before it.
  for (; t->parent(); t = t->parent()) key.push_back(t->siblingIndex());
  const GameObject& root = t->gameObject();
  const auto& persistent = root.world().persistentRoots();
  const auto& scene = root.world().sceneRoots();
  const auto p = std::find(persistent.begin(), persistent.end(), &root);
  const auto s = std::find(scene.begin(), scene.end(), &root);
  key.push_back(p != persistent.end() ? int(p - persistent.begin()) : int(persistent.size() + (s - scene.begin())));
  std::reverse(key.begin(), key.end());
}

}  // namespace

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
  t.property("scaleFactor", &Canvas::scaleFactor).property("size", &Canvas::size);
}

void Canvas::Awake() {
  // updateLayout() asserts that this component exists, and rootCanvases() leaves out a canvas
  // without it.
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  enabledCanvases().push_back(this);
  markUiLayoutStale();
}

void Canvas::OnDisable() {
  std::erase_if(enabledCanvases(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

bool Canvas::isRoot() const {
  const Transform* parent = transform().parent();
  // The search starts at the parent so that the canvas does not find itself.
  return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

float Canvas::scaleFactorFor(glm::vec2 screenSize) const {
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  return scaler && scaler->enabled() ? canvasScaleFactor(scaler->scaling(), screenSize) : 1.0f;
}

bool Canvas::layoutCurrent(glm::vec2 screenSize) const {
  // The scale is worked out afresh, so a change to the scaler counts even if nothing moved the
  // stamp.
  return laidOut_ && laidOutStamp_ == uiLayoutStamp() && screenSize == screenSize_ &&
         scaleFactorFor(screenSize) == scaleFactor_;
}

void Canvas::updateLayout(glm::vec2 screenSize) {
  RectTransform* root = GetComponent<RectTransform>();
  assert(root && "a Canvas gets its RectTransform when it awakes; lay out only awake canvases");
  // Taken before the walk: a change the walk itself causes lays the canvas out once more.
  laidOutStamp_ = uiLayoutStamp();
  laidOut_ = true;
  screenSize_ = screenSize;
  scaleFactor_ = scaleFactorFor(screenSize);
  // size() divides screenSize_ by scaleFactor_, so both must be set before this call: 1920×1080 at
  // scale 1.5 gives a root of 1280×720 units.
  root->layoutAsRoot(size());

  Transform& t = transform();
  // The Transform sits at the pivot: a pivot of (0.5, 0.5) on a 1920×1080 screen gives (960, 540).
  // The depth is kept.
  const glm::vec3 position(root->pivot() * screenSize, t.localPosition().z);
  const glm::vec3 scale(scaleFactor_, scaleFactor_, 1.0f);
  if (t.localPosition() != position) t.setLocalPosition(position);
  if (t.localScale() != scale) t.setLocalScale(scale);

  elements_.clear();
  const Affine2 placement{{scaleFactor_, 0.0f}, {0.0f, scaleFactor_}, glm::vec2(position)};
  layoutUiTree(*root, placement, elements_);
}

const UiElement* Canvas::raycast(glm::vec2 screenPoint) const {
  // Placements have y up, so the pointer's y is flipped: 100 on a screen 1080 high becomes 980.
  const glm::vec2 p{screenPoint.x, screenSize_.y - screenPoint.y};
  // Later elements are drawn on top, so the first hit from the back is the front-most.
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
    const UiElement& e = *it;
    if (!e.graphic || !e.graphic->raycastTarget() || !e.blocksRaycasts) continue;
    // An element scaled to zero has no inverse and cannot be hit. The test uses placement, not
    // drawPlacement, so the area of a button does not shrink under the pointer while it is
    // pressed.
    const std::optional<Affine2> toLocal = e.placement.inverse();
    if (toLocal && e.localRect.contains(toLocal->apply(p))) return &e;
  }
  return nullptr;
}

void Canvas::draw(RenderFrame& frame, const DrawContext& ctx) const {
  if (!isRoot()) return;
  // Layout is derived state: recomputed for the screen being drawn, after this frame's
  // destructions, so a frame never shows stale rectangles or dangling elements.
  const_cast<Canvas*>(this)->updateLayout(ctx.screenSize);
  const UiDrawContext ui{frame, ctx.renderer, screenSize_.y, scaleFactor_, textScaleOf(world())};
  for (const UiElement& e : elements_)
    if (e.graphic) e.graphic->emit(ui, e);
}

void Canvas::rootCanvases(const World& world, std::vector<Canvas*>& out) {
  auto& all = enabledCanvases();
  // The loop below uses each reference without a null check, so dead ones must go first.
  std::erase_if(all, [](const Ref<Canvas>& c) { return !c; });
  // Entries the caller already had in `out` keep their places; only those added here are sorted.
  const std::size_t first = out.size();
  for (const Ref<Canvas>& ref : all) {
    Canvas* c = ref.get();
    if (&c->world() == &world && c->isRoot() && c->isActiveAndEnabled() && c->GetComponent<RectTransform>())
      out.push_back(c);
  }
  if (out.size() - first < 2) return;
  // Kept between calls so that a steady frame sorts without allocating.
  static std::vector<int> keyA, keyB;
  std::sort(out.begin() + std::ptrdiff_t(first), out.end(), [](const Canvas* a, const Canvas* b) {
    hierarchyKey(a->gameObject(), keyA);
    hierarchyKey(b->gameObject(), keyB);
    return keyA < keyB;
  });
}

void attachCanvasLayout(World& world) {
  world.addStageHook(FrameStage::Late, [&world, canvases = std::vector<Canvas*>()]() mutable {
    canvases.clear();
    Canvas::rootCanvases(world, canvases);
    const glm::vec2 screen = screenSizeOf(world);
    for (Canvas* c : canvases)
      if (!c->layoutCurrent(screen)) c->updateLayout(screen);
  });
}

Canvas* rootCanvasOf(const GameObject& object) {
  // The walk goes on to the root and each canvas found higher up replaces the last, so nested
  // canvases give the outermost one.
  Canvas* top = nullptr;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) top = c;
  return top;
}

}  // namespace engine
