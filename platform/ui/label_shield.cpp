/*
 * Fades or removes the scene's 3D labels that come too close to shielded UI, the window's edge or
 * a nearer label. Collecting turns the elements of the last layout into screen boxes; fading then
 * places each label on screen, asks for its share of alpha and rewrites the frame's label list.
 * Collecting has to come first, since fading uses whatever boxes were last stored. The working
 * lists are members that each call overwrites, so a returned reference holds its values only until
 * the next call.
 */
#include "platform/ui/label_shield.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/render/label_rect.h"
#include "platform/render/render_frame.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_element.h"

namespace engine {

void LabelShield::Reflect(TypeBuilder<LabelShield>&) {}

void LabelShields::collect(World& world) {
  boxes_.clear();
  canvases_.clear();
  Canvas::rootCanvases(world, canvases_);
  for (const Canvas* canvas : canvases_)
    for (const UiElement& e : canvas->elements()) {
      const LabelShield* shield = e.object->GetComponent<LabelShield>();
      if (!shield || !shield->enabled() || e.alpha <= 0.0f) continue;
      // Starts inside out, so that the first corner sets all four sides.
      ScreenBox box{1e30f, 1e30f, -1e30f, -1e30f};
      const UiRect r = e.localRect;
      // All four corners are taken because a placement may turn the rectangle; the box then
      // encloses the turned shape.
      for (const glm::vec2 corner : {r.min(), r.max(), glm::vec2(r.x, r.y + r.height), glm::vec2(r.x + r.width, r.y)}) {
        const glm::vec2 p = e.placement.apply(corner);
        const float y = canvas->screenSize().y - p.y;
        box.left = std::min(box.left, p.x), box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
      }
      boxes_.push_back(box);
    }
}

namespace {

constexpr float kBehindTheEye = 1e30f;

// The gap between two boxes: negative when they overlap; apart along either axis is apart.
float gapBetween(float l0, float t0, float r0, float b0, float l1, float t1, float r1, float b1) {
  // With boxes at 0 to 10 and 15 to 25 across, on the same rows 0 to 10, the terms are 5, -25, -10
  // and -10, so the gap is 5.
  return std::max({l1 - r0, l0 - r1, t1 - b0, t0 - b1});
}

}  // namespace

const std::vector<float>& LabelShields::clearances(const std::vector<PlacedLabel>& labels, glm::vec2 screen) {
  const float ramp = labelClearanceRamp(screen);
  clear_.assign(labels.size(), 0.0f);
  order_.resize(labels.size());
  for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
    // The index breaks ties, so labels at equal distance are settled in the same order every time.
    return labels[a].distance != labels[b].distance ? labels[a].distance < labels[b].distance : a < b;
  });
  for (std::size_t k = 0; k < order_.size(); ++k) {
    const Rect& r = labels[order_[k]].rect;
    const float left = r.x, top = r.y, right = r.x + r.width, bottom = r.y + r.height;
    // Negative when the label sticks out of the window, which ends in a share of 0.
    float gap = std::min({left, top, screen.x - right, screen.y - bottom});
    for (const ScreenBox& s : boxes_) gap = std::min(gap, gapBetween(left, top, right, bottom, s.left, s.top, s.right, s.bottom));
    // Entries before k are nearer and already have their final share. Once the gap is 0 or less
    // the result cannot change, so the walk stops.
    for (std::size_t n = 0; n < k && gap > 0.0f; ++n) {
      // A label that is not drawn itself must not hide the ones behind it.
      if (clear_[order_[n]] <= 0.0f) continue;
      const Rect& o = labels[order_[n]].rect;
      gap = std::min(gap, gapBetween(left, top, right, bottom, o.x, o.y, o.x + o.width, o.y + o.height));
    }
    // On a 1080×1920 window the ramp is 27, so a gap of 13.5 keeps half the alpha. With no ramp
    // the label is either whole or gone.
    clear_[order_[k]] = ramp > 0.0f ? std::clamp(gap / ramp, 0.0f, 1.0f) : (gap > 0.0f ? 1.0f : 0.0f);
  }
  return clear_;
}

float labelClearanceRamp(glm::vec2 screen) { return std::min(screen.x, screen.y) / 40.0f; }

void LabelShields::fade(RenderFrame& frame, const Renderer& renderer) {
  const glm::vec2 screen = frame.uiSize;
  if (screen.x <= 0.0f || screen.y <= 0.0f) return;
  // A label with a corner behind the eye is left to the renderer, as before: it stays whole.
  placed_.clear();
  for (const TextLabel& label : frame.labels) {
    const glm::vec2 size = renderer.measureText(frame.textOf(label.text), label.height);
    const std::optional<Rect> rect = labelScreenRect(frame.camera, label.position, size, screen);
    // Behind the eye: settled last and far off screen, so it stands in no other label's way.
    placed_.push_back({rect.value_or(Rect{-1e9f, -1e9f, 0.0f, 0.0f}),
                       rect ? glm::distance(frame.camera.position, label.position) : kBehindTheEye});
  }
  const std::vector<float>& clear = clearances(placed_, screen);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < frame.labels.size(); ++i) {
    TextLabel label = frame.labels[i];
    const float share = placed_[i].distance == kBehindTheEye ? 1.0f : clear[i];
    if (share <= 0.0f) continue;
    label.color.a *= share;
    label.outline.color.a *= share;
    // Kept labels move forward in place. `kept` never passes i, so no unread label is overwritten
    // and i still matches placed_ and clear.
    frame.labels[kept++] = label;
  }
  frame.labels.resize(kept);
}

}  // namespace engine
