/*
 * Lists UI texts first, then the non-empty texts of enabled Label3D components on active objects.
 * Labels with a screen rectangle are also gathered for one clearance pass over all of them, since
 * the result for a label can depend on the others. That pass only decides which entries gain
 * "rect" and "distance"; it removes none.
 */
#include "app/squadgun/automation/visible_texts.h"

#include <glm/geometric.hpp>

#include "platform/core/world.h"
#include "platform/render/render_frame.h"
#include "platform/render/renderer.h"
#include "platform/scene/label3d.h"
#include "platform/scene/scene_camera.h"
#include "platform/ui/label_shield.h"
#include "platform/ui/ui_queries.h"
#include "platform/ui/ui_screen.h"

namespace squadgun {

nlohmann::json visibleTexts(engine::World& world) {
  nlohmann::json out = nlohmann::json::array();
  std::vector<engine::VisibleText> ui;
  engine::collectVisibleTexts(world, ui);
  for (const auto& t : ui) out.push_back({{"path", t.path}, {"text", t.text}});
  const glm::vec2 screen = engine::screenSizeOf(world);
  const auto* eye = world.FindObjectOfType<engine::SceneCamera>();
  const auto* renderer = world.service<engine::Renderer>();
  // The height test guards the division for the aspect ratio. Without a camera the labels are
  // still listed, but none gets a rectangle.
  const std::optional<engine::Camera> camera =
      eye && screen.y > 0.0f ? std::optional(eye->view(screen.x / screen.y)) : std::nullopt;
  // The labels as the frame places them, each with the index of its entry.
  std::vector<engine::PlacedLabel> placed;
  // Runs parallel to `placed`. With three UI texts, a first label without a rectangle at entry 3
  // and a second with one at entry 4, placed[0] belongs to entryOf[0] = 4. Entries are only
  // appended, so the indices stay right.
  std::vector<std::size_t> entryOf;
  world.forEachObject([&](engine::GameObject& o) {
    if (!o.activeInHierarchy() || o.isDestroying()) return;
    for (const auto& c : o.components()) {
      if (!c->enabled()) continue;
      const auto* label = dynamic_cast<const engine::Label3D*>(c.get());
      if (!label || label->text().empty()) continue;
      out.push_back({{"path", o.path()}, {"text", label->text()}});
      if (!camera || !renderer) continue;
      if (const auto rect = label->screenRect(*camera, screen, *renderer)) {
        placed.push_back({*rect, glm::distance(camera->position, label->transform().transformPoint(label->offset))});
        entryOf.push_back(out.size() - 1);
      }
    }
  });
  engine::LabelShields shields;
  shields.collect(world);
  const std::vector<float>& clear = shields.clearances(placed, screen);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (clear[i] <= 0.0f) continue;
    const engine::Rect& r = placed[i].rect;
    out[entryOf[i]]["rect"] = {r.x, r.y, r.x + r.width, r.y + r.height};
    out[entryOf[i]]["distance"] = placed[i].distance;
  }
  return out;
}

}  // namespace squadgun
