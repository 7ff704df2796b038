#pragma once
// GameRuntime: composes the world with every platform facility for one run of the program —
// store, clock, sound, haptics, input, physics, tweens and, unless headless, the window and the
// renderer — registers every component type, and loads the first scene.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "app/squadgun/options.h"

namespace engine {
class World;
class Window;
class Renderer;
class PrefStore;
class Input;
class LocalClock;
class EventSystem;
struct WindowEvent;
}  // namespace engine

namespace squadgun {

class Suspension;
class ReplayRecorder;
struct Replay;

class GameRuntime {
 public:
  // Throws engine::DataError (bad data) or engine::RenderError (no window) with one line.
  // With options.record every window event and frame time is recorded (replay/replay_file.h).
  // With a replay the start is the recorded one (seed, screen size, a store in memory holding what
  // the recorded one held) and the window's own input is ignored: the caller feeds the recorded
  // events through handleWindowEvent.
  explicit GameRuntime(const Options& options, const Replay* replay = nullptr);
  ~GameRuntime();

  engine::World& world();
  engine::PrefStore& prefs();
  engine::Input& input();
  engine::LocalClock& localClock();
  const engine::EventSystem& uiEvents() const;
  // One frame: window events, the world's step (unless suspended), and drawing when there is a
  // renderer and `draw` is set. Drawing only shows the world, so an undrawn frame plays exactly as
  // a drawn one; the last drawn picture stays what a screenshot shows.
  void frame(float dt, bool draw = true);
  // Draws the world as it stands, running no frame (nothing without a renderer or while hidden).
  void draw();
  // A window event as if the window had reported it (tests; the window's own go the same way).
  void handleWindowEvent(const engine::WindowEvent& event);
  // The world stands still: the window is hidden or a lost gamepad waits for the player.
  bool suspended() const;
  const Suspension& suspension() const;
  bool quitRequested() const { return quit_; }
  void requestQuit() { quit_ = true; }
  bool headless() const;
  // Writes the last drawn frame; false (with a log line) when nothing is drawn.
  bool screenshot(const std::filesystem::path& path);
  glm::vec2 screenSize() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  bool quit_ = false;
  bool replaying_ = false;
};

}  // namespace squadgun
