#pragma once
// What the squad reads from the player in one frame: the primary pointer (touch or mouse button
// 0, screen pixels), the steering axis of the keys and the gamepad, and the two debug keys.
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
  float steer = 0.0f;        // -1 (left) to 1 (right): arrow keys, A/D or a gamepad's stick
  bool increaseKey = false;  // W pressed in this frame
  bool decreaseKey = false;  // C pressed in this frame
};

// This frame's input from the world's input service; nothing pressed when there is none.
SquadInput ReadSquadInput(engine::World& world);

}  // namespace game
