/*
 * Counts up from 0; relaxed order suffices, since callers need only distinct numbers.
 */
#include "platform/core/service_slots.h"

#include <atomic>

namespace engine::service_detail {

std::size_t claimSlot() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine::service_detail
