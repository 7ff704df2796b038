#pragma once
// KeyLatch: turns queued key presses and releases into one frame's state. Each key changes at most
// once a frame: a key released in the frame it went down stays held for that frame and is released
// in the next, so a quick press (or an injected one) is seen as down exactly once and none is lost.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class KeyLatch {
 public:
  void push(std::string name, bool pressed, bool repeat = false);
  void latch();

  bool downThisFrame(std::string_view name) const;
  bool held(std::string_view name) const;

 private:
  struct Event {
    std::string name;
    bool pressed;
    bool repeat;
  };
  std::vector<Event> queue_;
  std::vector<std::string> held_;
  std::vector<std::string> down_;
};

}  // namespace engine
