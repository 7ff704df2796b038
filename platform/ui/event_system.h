#pragma once
// EventSystem: routes the primary pointer to UI elements each frame, after the input is latched.
// A press goes to the front-most element under the pointer that is a raycast target (canvases in
// hierarchy order, the last in front; inside a canvas later elements are in front), and from it up
// the hierarchy to the nearest object with a handler of each kind (pointer_events.h). Canvas groups
// that do not block raycasts let the pointer through; non-interactable ones still take it and
// their buttons ignore it. The release goes to the object that took the press; a click goes to the
// press's click handler when the release is over the same handler; a drag begins once the pointer
// has moved dragThreshold pixels from the press (at once for handlers that opt out) and goes to the
// nearest drag handler of the press.
//
// Keys (and a gamepad, whose south button reads as "Return" and D-pad as the arrows): the arrow
// keys walk the focus between the buttons the pointer could click now (active, interactable, front-
// most at their centre; focus_navigation.h), and "Return" or "Space" clicks the focused one — by
// default the first such button in hierarchy order — as a pointer click at its centre would.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/ref.h"
#include "platform/ui/pointer_events.h"

namespace engine {

class World;
class GameObject;
class Input;
class Canvas;

// The last click that reached a click handler.
struct ClickRecord {
  Ref<GameObject> target;
  bool used = false;          // a handler took it (an interactable button)
  std::uint64_t frame = 0;    // the world's frame count then
  std::uint64_t count = 0;    // clicks so far
};

class EventSystem {
 public:
  EventSystem(World& world, const Input& input) : world_(world), input_(input) {}

  // Provides this as the world's service and routes the pointer in every frame's input stage
  // (attach the Input first, so that its latch runs before).
  void attach();
  // Routes this frame's pointer state.
  void process();

  // The front-most UI object under `screenPoint`, after laying the canvases out; none over nothing.
  GameObject* objectAt(glm::vec2 screenPoint);
  const ClickRecord& lastClick() const { return lastClick_; }
  // The button the keys walked to, while it can still be clicked; none before any walk.
  GameObject* focused() const;

  float dragThreshold = 10.0f;  // pixels

 private:
  void press(glm::vec2 position);
  void move(glm::vec2 position);
  void release(glm::vec2 position);
  void processKeys();
  void click(GameObject& target, glm::vec2 position);

  World& world_;
  const Input& input_;
  std::vector<Canvas*> canvases_;
  PointerEventData event_;
  Ref<GameObject> pressTarget_;
  Ref<GameObject> clickTarget_;
  Ref<GameObject> dragTarget_;
  bool pressing_ = false;
  bool dragging_ = false;
  ClickRecord lastClick_;
  Ref<GameObject> focused_;
};

}  // namespace engine
