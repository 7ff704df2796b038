/*
 * Turns window events and injected input into entries for the pointer and key latches, then
 * settles both once a frame and derives the steering from the result. Both feeds push into the
 * same queues, so their events keep the order of arrival. The stick is not queued: each new
 * position overwrites the last, and a frame uses the newest.
 */
#include "platform/input/input.h"

#include <string>

#include "platform/core/world.h"
#include "platform/input/steer_axis.h"
#include "platform/render/window_event.h"

namespace engine {

namespace {

// What a gamepad button means as a key: the window's own meaning, else the back button is Escape.
std::string gamepadKeyName(const WindowEvent& event) {
  if (!event.key.empty()) return event.key;
  return event.button == "back" ? "Escape" : "";
}

}  // namespace

void Input::attach(World& world) {
  world.provide<Input>(this);
  world.addStageHook(FrameStage::Input, [this] { beginFrame(); });
}

void Input::handle(const WindowEvent& event) {
  switch (event.type) {
    case WindowEventType::PointerDown: pointer_.push(PointerAction::Down, event.position); break;
    case WindowEventType::PointerMove: pointer_.push(PointerAction::Move, event.position); break;
    case WindowEventType::PointerUp: pointer_.push(PointerAction::Up, event.position); break;
    case WindowEventType::KeyDown:
    case WindowEventType::KeyUp:
      keys_.push(event.key, event.type == WindowEventType::KeyDown, event.repeat);
      break;
    case WindowEventType::GamepadButtonDown:
    case WindowEventType::GamepadButtonUp:
      if (std::string name = gamepadKeyName(event); !name.empty())
        keys_.push(std::move(name), event.type == WindowEventType::GamepadButtonDown);
      break;
    case WindowEventType::GamepadAxis:
      if (event.button == "leftx") stickX_ = event.value;
      break;
    // Without this the last deflection would go on steering, since stickX_ keeps its value until
    // it is set again.
    case WindowEventType::GamepadRemoved: stickX_ = 0.0f; break;
    default: break;
  }
}

// If the key is already held, the press is dropped and the release takes effect in the same latch.
void Input::injectKey(std::string_view name) {
  keys_.push(std::string(name), true);
  keys_.push(std::string(name), false);
}

void Input::injectKeyHeld(std::string_view name, bool held) { keys_.push(std::string(name), held); }

void Input::beginFrame() {
  pointer_.latch();
  keys_.latch();
  // Has to follow keys_.latch(): it reads the held keys, and would otherwise steer by the previous
  // frame's.
  steer_ = engine::steerAxis(keys_, stickX_);
}

}  // namespace engine
