#include "app/squadgun/automation/visible_texts.h"

#include <glm/geometric.hpp>

#include "platform/core/world.h"
#include "platform/render/render_frame.h"
#include "platform/render/renderer.h"
#include "platform/scene/label3d.h"
#include "platform/scene/scene_camera.h"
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
  const std::optional<engine::Camera> camera =
      eye && screen.y > 0.0f ? std::optional(eye->view(screen.x / screen.y)) : std::nullopt;
  world.forEachObject([&](engine::GameObject& o) {
    if (!o.activeInHierarchy() || o.isDestroying()) return;
    for (const auto& c : o.components()) {
      if (!c->enabled()) continue;
      const auto* label = dynamic_cast<const engine::Label3D*>(c.get());
      if (!label || label->text().empty()) continue;
      nlohmann::json entry{{"path", o.path()}, {"text", label->text()}};
      if (camera && renderer)
        if (const auto rect = label->screenRect(*camera, screen, *renderer)) {
          entry["rect"] = {rect->x, rect->y, rect->x + rect->width, rect->y + rect->height};
          entry["distance"] = glm::distance(camera->position, label->transform().transformPoint(label->offset));
        }
      out.push_back(std::move(entry));
    }
  });
  return out;
}

}  // namespace squadgun
