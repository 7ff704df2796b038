#pragma once
// What happened, frame by frame, for the automation protocol's "events": sounds played, haptic
// pulses, popups shown and hidden, scenes loaded, warnings and errors logged.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct EngineEvent {
  std::string kind;   // "sound", "haptic", "popup_shown", "popup_hidden", "scene_loaded", "warning", "error"
  std::string detail; // the sound id, popup id, scene index or log line
  std::uint64_t frame = 0;
};

class EventLog {
 public:
  // Keeps at most this many events between two reads; older ones are dropped first, a quarter of
  // the log at once when it is full: a long session nobody reads (play without automation) then
  // moves the log once per kCapacity / 4 events, not once per event.
  static constexpr std::size_t kCapacity = 10000;

  void record(std::string kind, std::string detail, std::uint64_t frame);
  std::vector<EngineEvent> take();
  const std::vector<EngineEvent>& peek() const { return events_; }

 private:
  std::vector<EngineEvent> events_;
};

}  // namespace engine
