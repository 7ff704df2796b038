#pragma once
// Input and window changes in a neutral form, so nothing above the platform sees SDL.
// Positions are window pixels with the origin top-left; the left mouse button and any touch finger
// are both the primary pointer.
#include <string>

#include <glm/vec2.hpp>

namespace engine {

enum class WindowEventType {
  Quit,
  Resize,        // size: the new window size in window pixels
  PointerDown,
  PointerMove,
  PointerUp,
  KeyDown,       // key: a key name such as "Escape", "Return", "U", "F11"
  KeyUp,
  GamepadButtonDown,  // button: the pad's button name ("a", "back", ...); key: its key meaning, if any
  GamepadButtonUp,
  GamepadAxis,     // button: the axis name ("leftx", "lefty", ...); value: -1 (left, up) to 1
  GamepadAdded,
  GamepadRemoved,  // a pad was unplugged (or its connection lost)
  Hidden,          // the player cannot see or use the game: minimised, focus lost, sent to the background
  Shown,           // back: restored, focused, in the foreground
};

struct WindowEvent {
  WindowEventType type = WindowEventType::Quit;
  glm::vec2 position{0.0f};
  glm::ivec2 size{0};
  std::string key;
  std::string button;
  float value = 0.0f;   // a gamepad axis position
  bool repeat = false;  // a key held down repeating
};

}  // namespace engine
