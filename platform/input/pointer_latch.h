#pragma once
// PointerLatch: turns the primary pointer's queued events into one frame's state. A frame takes at
// most one change of the button (a press or a release); a later change waits for the next frame,
// so a tap that arrives whole between two frames is still seen as down for exactly one frame.
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class PointerAction { Down, Move, Up };

class PointerLatch {
 public:
  void push(PointerAction action, glm::vec2 position) { queue_.push_back({action, position}); }
  // Takes the events of this frame from the queue.
  void latch();

  bool down() const { return down_; }
  bool held() const { return held_; }
  bool up() const { return up_; }
  glm::vec2 position() const { return position_; }
  glm::vec2 previousPosition() const { return previous_; }

 private:
  struct Event {
    PointerAction action;
    glm::vec2 position;
  };
  std::vector<Event> queue_;
  bool down_ = false;
  bool held_ = false;
  bool up_ = false;
  glm::vec2 position_{0.0f};
  glm::vec2 previous_{0.0f};
};

}  // namespace engine
