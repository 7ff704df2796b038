/*
 * Consumes queued pointer events up to the second button change, which stays queued with
 * everything behind it.
 */
#include "platform/input/pointer_latch.h"

namespace engine {

void PointerLatch::latch() {
  previous_ = position_;
  down_ = up_ = false;
  bool changed = false;
  std::size_t used = 0;
  for (; used < queue_.size(); ++used) {
    const Event& e = queue_[used];
    const bool press = e.action == PointerAction::Down && !held_;
    const bool release = e.action == PointerAction::Up && held_;
    if ((press || release) && changed) break;
    // A Down while held or an Up while not held changes no button state, but still moves the
    // pointer.
    position_ = e.position;
    if (press) held_ = down_ = changed = true;
    if (release) {
      held_ = false;
      up_ = changed = true;
    }
  }
  queue_.erase(queue_.begin(), queue_.begin() + std::ptrdiff_t(used));
}

}  // namespace engine
