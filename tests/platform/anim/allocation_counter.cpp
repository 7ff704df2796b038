/*
 * Replaces the program's global operator new so that a thread's allocations are counted by its
 * innermost living AllocationCounter, if there is one.
 */
#include "tests/platform/anim/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local long* g_counter = nullptr;
}

void* operator new(std::size_t size) {
  if (g_counter) ++*g_counter;
  // malloc may return null for zero bytes, so one is asked for.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace animtest {

// Counters nest, so they must end in reverse order of creation.
AllocationCounter::AllocationCounter() : previous_(g_counter) { g_counter = &count_; }
AllocationCounter::~AllocationCounter() { g_counter = previous_; }

}  // namespace animtest
