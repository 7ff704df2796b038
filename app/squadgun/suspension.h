#pragma once
// Suspension: the game stops while the player is away and comes back where it was.
//
// Hidden (window minimised, focus lost, app in the background): the world is not stepped (its
// frame clock stands still), sound and music pause, and the store is checkpointed, since a game
// in the background may be ended without warning. Shown again: outside a run play goes on at once;
// during a run a short countdown ("3", "2", "1") runs first, with the world stepped at time scale
// 0 so the screen is live but nothing moves, and the sound comes back when it ends.
//
// A gamepad unplugged during a run pauses the same way while the window stays up; the next key,
// button, press or a pad plugged in starts the countdown.
//
// The first frame after a pause takes no time from the gap: the caller measures frame time from
// the end of the last paused frame (see main.cpp).
#include <functional>
#include <string>

#include <glm/vec2.hpp>

namespace engine {
class AudioDevice;
class FrameClock;
class PrefStore;
class RenderFrame;
struct WindowEvent;
}  // namespace engine

namespace squadgun {

class Suspension {
 public:
  static constexpr float kCountdownSeconds = 3.0f;

  enum class State {
    Running,
    Hidden,            // the player cannot see the game
    WaitingForPlayer,  // the gamepad was lost mid-run; the window is still up
    CountingDown,      // resuming a run
  };

  struct Services {
    engine::FrameClock* clock = nullptr;
    engine::AudioDevice* audio = nullptr;
    engine::PrefStore* prefs = nullptr;
    std::function<bool()> runGoing;  // a run is being played (the squad is on its way)
  };

  explicit Suspension(Services services) : services_(std::move(services)) {}

  void handle(const engine::WindowEvent& event);
  // Real seconds of this frame: counts the countdown down, and ends it.
  void advance(float realSeconds);

  State state() const { return state_; }
  // False while the world must stand still (hidden, waiting for the player).
  bool stepsWorld() const { return state_ == State::Running || state_ == State::CountingDown; }
  // What the overlay shows: "3", "2", "1" while counting, "PAUSED" while waiting, else nothing.
  std::string banner() const;
  // Draws the banner over a dimmed screen of `screen` pixels (nothing when there is none).
  void drawOverlay(engine::RenderFrame& frame, glm::vec2 screen) const;

 private:
  void pause(State why);
  void resume();
  void finishCountdown();

  Services services_;
  State state_ = State::Running;
  float countdown_ = 0.0f;
  bool frozen_ = false;    // the clock's time scale is ours (0) until the countdown ends
  float savedScale_ = 1.0f;
};

}  // namespace squadgun
