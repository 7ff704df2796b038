#pragma once
// Input: the primary pointer (left mouse button or first finger) and the keyboard, as the game
// reads them in a frame. Two feeds fill it: the window's events (handle) and injection by tests and
// the automation protocol. What arrived since the last frame is latched by beginFrame(), which
// attach() hooks to the world's input stage, so every reader of a frame sees the same state.
// Positions are screen pixels with the origin top-left. Key names are the window's ("Escape",
// "Return", "U", "F11", "Left"); a gamepad's back button and the device back key read as "Escape",
// its south button and start as "Return", its D-pad as the arrow keys. steerAxis() is the sideways
// steering asked for by the arrow keys, A/D or a gamepad's left stick (platform/input/steer_axis.h).
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/input/key_latch.h"
#include "platform/input/pointer_latch.h"

namespace engine {

class World;
struct WindowEvent;

class Input {
 public:
  // Provides this input as the world's service and latches it at the start of every frame.
  void attach(World& world);

  // The window feed: pointer, key and gamepad events; others are ignored.
  void handle(const WindowEvent& event);
  // The injected feed: seen from the next frame on, in the order given.
  void injectPointer(PointerAction action, glm::vec2 position) { pointer_.push(action, position); }
  // A key pressed in the next frame and released in the one after.
  void injectKey(std::string_view name);
  // A key held from the next frame until injected up (for steering with the keys).
  void injectKeyHeld(std::string_view name, bool held);
  // The left stick's horizontal position (-1 to 1) from the next frame on.
  void injectStick(float x) { stickX_ = x; }

  // Latches everything that arrived since the previous call as this frame's state.
  void beginFrame();

  bool pointerDown() const { return pointer_.down(); }  // pressed this frame
  bool pointerHeld() const { return pointer_.held(); }
  bool pointerUp() const { return pointer_.up(); }      // released this frame
  glm::vec2 pointerPosition() const { return pointer_.position(); }
  glm::vec2 previousPointerPosition() const { return pointer_.previousPosition(); }
  glm::vec2 pointerDelta() const { return pointer_.position() - pointer_.previousPosition(); }

  bool GetKeyDown(std::string_view name) const { return keys_.downThisFrame(name); }
  bool GetKey(std::string_view name) const { return keys_.held(name); }
  float steerAxis() const { return steer_; }  // -1 full left to +1 full right, this frame

 private:
  PointerLatch pointer_;
  KeyLatch keys_;
  float stickX_ = 0.0f;  // the newest left-stick position
  float steer_ = 0.0f;   // latched
};

}  // namespace engine
