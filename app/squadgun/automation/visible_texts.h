#pragma once
// Every visible text of the scene, UI labels and 3D labels: [{"path", "text"}] in hierarchy order.
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace squadgun {

nlohmann::json visibleTexts(engine::World& world);

}  // namespace squadgun
