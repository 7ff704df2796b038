// Preloaded by frame_allocations.sh: counts every malloc, calloc and realloc of the process, on
// every thread (operator new comes through malloc), and prints the total at exit.
#include <stdatomic.h>
#include <stddef.h>
#include <stdio.h>
#include <unistd.h>

extern void* __libc_malloc(size_t size);
extern void* __libc_calloc(size_t count, size_t size);
extern void* __libc_realloc(void* old, size_t size);

static atomic_long calls;

void* malloc(size_t size) {
  atomic_fetch_add_explicit(&calls, 1, memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
  atomic_fetch_add_explicit(&calls, 1, memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* old, size_t size) {
  atomic_fetch_add_explicit(&calls, 1, memory_order_relaxed);
  return __libc_realloc(old, size);
}

__attribute__((destructor)) static void report(void) {
  char line[64];
  const int length = snprintf(line, sizeof line, "allocations %ld\n", atomic_load(&calls));
  if (length > 0) write(STDERR_FILENO, line, (size_t)length);
}
