/*
 * Buffers events in order of arrival until take hands them over and leaves the log empty.
 */
#include "platform/core/event_log.h"

namespace engine {

void EventLog::record(std::string kind, std::string detail, std::uint64_t frame) {
  // At 10000 entries the oldest 2500 go.
  if (events_.size() >= kCapacity) events_.erase(events_.begin(), events_.begin() + kCapacity / 4);
  events_.push_back({std::move(kind), std::move(detail), frame});
}

std::vector<EngineEvent> EventLog::take() {
  std::vector<EngineEvent> out;
  out.swap(events_);
  return out;
}

}  // namespace engine
