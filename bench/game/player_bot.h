#pragma once
// PlayerBot: plays the session's game through the real flow, one frame at a time, as a player
// would: a second on the home screen, a tap on PLAY, the squad runs the road by itself, and once
// the run is over a tap on whatever the end opens (cleared, failed, chests, the weapon offer) a
// second after it shows, until the next scene loads. Taps go through the real input and event
// system, so the scene reload happens inside a frame, as it does for a player. Before each tap on
// an end popup the store is set back to the session's setup, so every level played is the same.
#include <glm/vec2.hpp>

namespace bench_game {

class GameSession;

class PlayerBot {
 public:
  enum class Phase { Home, Run, AfterRun };

  explicit PlayerBot(GameSession& session);

  // One frame of play: the bot's input for it, then the frame.
  void frame();
  // What the frame just played was part of, and whether a scene load happened in it.
  Phase phase() const { return phase_; }
  bool reloadedInFrame() const { return reloaded_; }
  int runsStarted() const { return runsStarted_; }

 private:
  // The bot's input before a frame: the second half of a tap, or the next tap when one is due.
  void act();
  bool pressOpenPopup();
  void press(glm::vec2 at);
  void afterFrame();

  GameSession& session_;
  Phase phase_ = Phase::Home;
  bool reloaded_ = false;
  int runsStarted_ = 0;
  int waitFrames_ = 0;
  bool pressing_ = false;
  glm::vec2 pressedAt_{0.0f};
  unsigned long long sceneLoads_ = 0;
};

}  // namespace bench_game
