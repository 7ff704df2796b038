/*
 * Translates between screen points, with y down, and a RectTransform's local space, and answers
 * where objects and texts are on screen. The lookups by path and the text collection lay out the
 * canvas first, because the conversions read the Transforms that layout writes. The two point
 * conversions do no layout themselves and use the placement as it stands.
 */
#include "platform/ui/ui_queries.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_screen.h"

namespace engine {

namespace {

// The rectangle's placement from its Transform (which layout keeps in screen pixels, y up).
Affine2 placementOf(const RectTransform& rect) {
  // glm stores columns: 0 and 1 are the local x and y axes in world space, 3 is the position.
  // Depth is dropped.
  const glm::mat4& m = rect.transform().localToWorld();
  return {glm::vec2(m[0]), glm::vec2(m[1]), glm::vec2(m[3])};
}

}  // namespace

std::optional<glm::vec2> screenPointToLocalPoint(const RectTransform& rect, glm::vec2 screenPoint) {
  const Canvas* canvas = rootCanvasOf(rect.gameObject());
  if (!canvas) return std::nullopt;
  const std::optional<Affine2> toLocal = placementOf(rect).inverse();
  if (!toLocal) return std::nullopt;
  // Flips y before the inverse: on a screen 1080 high, a point at 100 from the top is at 980 from
  // the bottom.
  return toLocal->apply({screenPoint.x, canvas->screenSize().y - screenPoint.y});
}

std::optional<glm::vec2> localPointToScreenPoint(const RectTransform& rect, glm::vec2 localPoint) {
  const Canvas* canvas = rootCanvasOf(rect.gameObject());
  if (!canvas) return std::nullopt;
  const glm::vec2 p = placementOf(rect).apply(localPoint);
  return glm::vec2(p.x, canvas->screenSize().y - p.y);
}

std::optional<glm::vec2> rectCenterOnScreen(World& world, std::string_view path) {
  GameObject* object = world.Find(path);
  const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
  Canvas* canvas = object ? rootCanvasOf(*object) : nullptr;
  if (!rect || !canvas) return std::nullopt;
  // Must come before rect() and the conversion, or both could describe an older layout or screen
  // size.
  canvas->updateLayout(screenSizeOf(world));
  return localPointToScreenPoint(*rect, rect->rect().center());
}

std::optional<ScreenBox> rectOnScreen(World& world, std::string_view path) {
  GameObject* object = world.Find(path);
  const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
  Canvas* canvas = object ? rootCanvasOf(*object) : nullptr;
  if (!rect || !canvas) return std::nullopt;
  canvas->updateLayout(screenSizeOf(world));
  const UiRect r = rect->rect();
  std::optional<ScreenBox> box;
  // All four corners are needed because a rotated rectangle's extremes may lie at any of them; the
  // result is the upright box around them.
  for (const glm::vec2 corner : {r.min(), r.max(), glm::vec2(r.x, r.y + r.height), glm::vec2(r.x + r.width, r.y)}) {
    // Empty only without a root canvas, which was ruled out above.
    const glm::vec2 p = *localPointToScreenPoint(*rect, corner);
    if (!box) box = ScreenBox{p.x, p.y, p.x, p.y};
    box->left = std::min(box->left, p.x), box->right = std::max(box->right, p.x);
    box->top = std::min(box->top, p.y), box->bottom = std::max(box->bottom, p.y);
  }
  return box;
}

// Appends to out without clearing it. A text counts as visible by its alpha alone: one that lies
// off screen or behind something else is still listed.
void collectVisibleTexts(World& world, std::vector<VisibleText>& out) {
  std::vector<Canvas*> canvases;
  Canvas::rootCanvases(world, canvases);
  for (Canvas* canvas : canvases) {
    canvas->updateLayout(screenSizeOf(world));
    for (const UiElement& e : canvas->elements()) {
      // An element without a graphic gives a null pointer here too, and is skipped.
      const auto* text = dynamic_cast<const Text*>(e.graphic);
      if (!text || text->text().empty() || text->color().a * text->tint().a * e.alpha <= 0.0f) continue;
      out.push_back({e.object->path(), text->text()});
    }
  }
}

}  // namespace engine
