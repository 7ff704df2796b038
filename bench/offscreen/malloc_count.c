// Preloaded by frame_allocations.sh: counts every malloc, calloc and realloc of the process, on
// every thread (operator new comes through malloc), and prints the total at exit. It also notes
// the count at every SDL_GL_SwapWindow, so a drawn frame's allocations are counted exactly, from
// one presented frame to the next: at exit it prints their mean and median over the presented
// frames from MALLOC_COUNT_FROM_FRAME (default 0) on.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdatomic.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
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

enum { kMostFrames = 1 << 16 };
static long frameCalls[kMostFrames];  // allocations from the previous swap to this one
static int frames;
static long atLastSwap;

void SDL_GL_SwapWindow(void* window) {
  static void (*swap)(void*);
  if (!swap) swap = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  swap(window);
  const long now = atomic_load(&calls);
  if (frames < kMostFrames) frameCalls[frames++] = now - atLastSwap;
  atLastSwap = now;
}

static int ascending(const void* a, const void* b) {
  const long x = *(const long*)a, y = *(const long*)b;
  return (x > y) - (x < y);
}

__attribute__((destructor)) static void report(void) {
  char line[160];
  int length = snprintf(line, sizeof line, "allocations %ld\n", atomic_load(&calls));
  if (length > 0) write(STDERR_FILENO, line, (size_t)length);
  const char* from = getenv("MALLOC_COUNT_FROM_FRAME");
  const int first = from ? atoi(from) : 0;
  if (first < 0 || frames - first < 1) return;
  const int n = frames - first;
  long sum = 0;
  for (int i = first; i < frames; ++i) sum += frameCalls[i];
  qsort(frameCalls + first, (size_t)n, sizeof(long), ascending);
  length = snprintf(line, sizeof line, "frame_allocations %.1f %ld %d\n", (double)sum / n,
                    frameCalls[first + n / 2], n);
  if (length > 0) write(STDERR_FILENO, line, (size_t)length);
}
