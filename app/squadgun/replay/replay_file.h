#pragma once
// A replay: everything a start of the game needs to play again exactly — the build that recorded
// it, the seed, the screen size, the store as it was at the start — and every window event with
// the frame it arrived in and each frame's time step.
//
// The file is JSON Lines, one object a line:
//   {"replay":"squadgun","format":1,"version":"0.1.0 (commit ...)","seed":7,"size":[540,960],
//    "store":[["coin",120],["gunName","pistol"]]}              the header, first
//   {"frame":0,"clock":"2026-12-24T20:45:00"}                  the local clock, when it changed
//   {"frame":0,"event":"pointer_down","x":270,"y":700}          events of frame 0 ...
//   {"frame":0,"dt":0.016666668}                                 ... and the frame's end
// A frame counts only once its end line is whole, so a recording cut short (the game was killed)
// plays up to its last whole frame and nothing of a frame half written.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/clock/local_clock.h"
#include "platform/prefs/pref_store.h"
#include "platform/render/window_event.h"

namespace squadgun {

// A file that cannot be played: not a replay, cut inside its header, damaged, or recorded by
// another build. what() is one line naming the file.
class ReplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ReplayFrame {
  std::optional<engine::LocalDateTime> clock;  // the local clock from this frame on, when it moved
  std::vector<engine::WindowEvent> events;  // handled before the frame, in this order
  float dt = 0.0f;
};

struct Replay {
  std::string version;
  std::uint64_t seed = 0;
  glm::ivec2 size{0};
  std::vector<engine::PrefEntry> store;
  std::vector<ReplayFrame> frames;
  bool cutShort = false;  // the file ended inside a frame
};

// Reads a replay recorded by `build`; throws ReplayError for anything it cannot play.
Replay readReplay(const std::filesystem::path& file, const std::string& build);

// Writes a replay as the game runs: the header at once, then every frame as it ends, flushed, so
// what is on disk is whole up to the last finished frame whenever the game stops.
class ReplayRecorder {
 public:
  // A file that cannot be opened costs the recording only: one warning, and nothing is written.
  ReplayRecorder(const std::filesystem::path& file, const Replay& header);

  // The local clock as this frame reads it: written when it differs from the last one written.
  void clock(const engine::LocalDateTime& now);
  void event(const engine::WindowEvent& event);
  void endFrame(float dt);

 private:
  std::ofstream out_;
  std::string pending_;  // this frame's event lines
  long long frame_ = 0;
  std::optional<engine::LocalDateTime> clock_;
};

}  // namespace squadgun
