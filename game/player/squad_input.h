#pragma once
// What the squad reads from the player in one frame: the primary pointer (touch or mouse button
// 0, screen pixels) and the two debug keys.
#include <glm/vec2.hpp>

namespace engine {
class World;
}

namespace game {

struct PointerFrame {
  bool pressed = false;   // went down in this frame
  bool held = false;      // down in this frame (also on the frame of the press)
  bool released = false;  // went up in this frame
  glm::vec2 position{0.0f};
};

struct SquadInput {
  PointerFrame pointer;
  bool increaseKey = false;  // W pressed in this frame
  bool decreaseKey = false;  // C pressed in this frame
};

// This frame's input from the world's input service; nothing pressed when there is none.
SquadInput ReadSquadInput(engine::World& world);

}  // namespace game
