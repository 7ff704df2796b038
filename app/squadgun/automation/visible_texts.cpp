#include "app/squadgun/automation/visible_texts.h"

#include "platform/core/world.h"
#include "platform/scene/label3d.h"
#include "platform/ui/ui_queries.h"

namespace squadgun {

nlohmann::json visibleTexts(engine::World& world) {
  nlohmann::json out = nlohmann::json::array();
  std::vector<engine::VisibleText> ui;
  engine::collectVisibleTexts(world, ui);
  for (const auto& t : ui) out.push_back({{"path", t.path}, {"text", t.text}});
  world.forEachObject([&](engine::GameObject& o) {
    if (!o.activeInHierarchy() || o.isDestroying()) return;
    for (const auto& c : o.components()) {
      if (!c->enabled()) continue;
      if (const auto* label = dynamic_cast<const engine::Label3D*>(c.get()))
        if (!label->text().empty()) out.push_back({{"path", o.path()}, {"text", label->text()}});
    }
  });
  return out;
}

}  // namespace squadgun
