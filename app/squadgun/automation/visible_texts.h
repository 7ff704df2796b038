#pragma once
// Every visible text of the scene, UI labels and 3D labels: [{"path", "text"}] in hierarchy order;
// a 3D label drawn in front of the eye (not faded out on a HUD part that shields labels, past the
// window's edge or under a nearer label) also gives "rect", its text block on screen [left, top, right, bottom] in
// window pixels, and "distance", from the eye in metres (the fog hides far ones).
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace squadgun {

nlohmann::json visibleTexts(engine::World& world);

}  // namespace squadgun
