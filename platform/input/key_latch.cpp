/*
 * Replays queued key events in order against the list of held keys, and carries over those for a
 * key that has already changed in this latch. Names are compared exactly, so case matters.
 */
#include "platform/input/key_latch.h"

#include <algorithm>

namespace engine {

namespace {

bool contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void KeyLatch::push(std::string name, bool pressed, bool repeat) {
  queue_.push_back({std::move(name), pressed, repeat});
}

void KeyLatch::latch() {
  down_.clear();
  std::vector<Event> later;
  // A key changes at most once a frame; its later events, in order, wait for the next frames.
  std::vector<std::string> changed;
  for (Event& e : queue_) {
    // Press, release and press of one key thus take three latches.
    if (contains(changed, e.name)) {
      later.push_back(std::move(e));
    } else if (e.pressed) {
      // Dropped without marking the key as changed, so a release queued behind it still counts in
      // this frame.
      if (e.repeat || contains(held_, e.name)) continue;
      held_.push_back(e.name);
      down_.push_back(e.name);
      changed.push_back(std::move(e.name));
    } else if (contains(held_, e.name)) {
      std::erase(held_, e.name);
      changed.push_back(std::move(e.name));
    }
  }
  queue_ = std::move(later);
}

bool KeyLatch::downThisFrame(std::string_view name) const { return contains(down_, name); }

bool KeyLatch::held(std::string_view name) const { return contains(held_, name); }

}  // namespace engine
