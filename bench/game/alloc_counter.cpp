#include "bench/game/alloc_counter.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

// The C library's own entry points: the replacements below count a call, then hand it on.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace bench_game::alloc {

namespace {

constexpr int kDepth = 10;       // frames captured per allocation
constexpr int kSkip = 3;         // this file's own frames (capture, count, the replaced entry point)
constexpr int kSites = 4096;     // distinct chains kept

struct Site {
  void* chain[kDepth];
  int depth;
  std::uint64_t hits;
};

std::atomic<std::uint64_t> g_count{0};
std::atomic<bool> g_recording{false};
std::atomic_flag g_tableBusy = ATOMIC_FLAG_INIT;  // one thread at a time writes the table
thread_local bool t_inside = false;
Site g_sites[kSites];
int g_siteCount = 0;
std::uint64_t g_dropped = 0;

// Not inlined, so that every counted call has the same number of this file's frames above it.
[[gnu::noinline]] void record() {
  if (t_inside) return;
  t_inside = true;
  void* frames[kDepth + kSkip];
  const int n = backtrace(frames, kDepth + kSkip) - kSkip;
  while (g_tableBusy.test_and_set(std::memory_order_acquire)) {
  }
  if (n > 0) {
    Site* hit = nullptr;
    for (int i = 0; i < g_siteCount && !hit; ++i)
      if (g_sites[i].depth == n && std::memcmp(g_sites[i].chain, frames + kSkip, n * sizeof(void*)) == 0)
        hit = &g_sites[i];
    if (!hit && g_siteCount < kSites) {
      hit = &g_sites[g_siteCount++];
      std::memcpy(hit->chain, frames + kSkip, n * sizeof(void*));
      hit->depth = n;
      hit->hits = 0;
    }
    if (hit) ++hit->hits;
    else ++g_dropped;
  }
  g_tableBusy.clear(std::memory_order_release);
  t_inside = false;
}

[[gnu::noinline]] void note() {
  g_count.fetch_add(1, std::memory_order_relaxed);
  if (g_recording.load(std::memory_order_relaxed)) record();
}

void* allocate(std::size_t size) {
  note();
  if (void* p = __libc_malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
  note();
  if (void* p = __libc_memalign(static_cast<std::size_t>(align), size ? size : 1)) return p;
  throw std::bad_alloc();
}

// One frame as "function+offset", the function demangled when its symbol is exported, else the
// address and its object. False once the chain reaches the benchmark's own driving code.
bool printFrame(std::FILE* out, void* address) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_sname) {
    std::fprintf(out, "      %p (%s)\n", address, info.dli_fname ? info.dli_fname : "?");
    return true;
  }
  int status = 0;
  char* name = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
  const char* shown = status == 0 ? name : info.dli_sname;
  const bool inBench = std::strncmp(shown, "bench_game::", 12) == 0;
  const auto offset = static_cast<const char*>(address) - static_cast<const char*>(info.dli_saddr);
  if (!inBench) std::fprintf(out, "      %.160s+0x%tx\n", shown, offset);
  std::free(name);
  return !inBench;
}

// A frame of the C or C++ runtime (the allocation functions, the standard library's
// out-of-line members), which the question "whose allocation is it" looks past.
bool inRuntime(const char* object) {
  const char* name = std::strrchr(object, '/');
  name = name ? name + 1 : object;
  return std::strncmp(name, "libc.so", 7) == 0 || std::strncmp(name, "libstdc++", 9) == 0 ||
         std::strncmp(name, "libgcc", 6) == 0 || std::strncmp(name, "libm.so", 7) == 0;
}

bool madeByThisExecutable(const Site& site) {
  Dl_info self{};
  dladdr(reinterpret_cast<void*>(&count), &self);
  for (int f = 0; f < site.depth; ++f) {
    Dl_info info{};
    if (!dladdr(site.chain[f], &info) || !info.dli_fname) return false;
    if (inRuntime(info.dli_fname)) continue;
    return info.dli_fbase == self.dli_fbase;
  }
  return false;
}

}  // namespace

std::uint64_t ownHits() {
  std::uint64_t hits = 0;
  for (int i = 0; i < g_siteCount; ++i)
    if (madeByThisExecutable(g_sites[i])) hits += g_sites[i].hits;
  return hits;
}

std::uint64_t count() { return g_count.load(std::memory_order_relaxed); }

void startRecording() {
  void* warm[4];
  backtrace(warm, 4);  // the unwinder loads on first use; keep that out of the tally
  g_siteCount = 0;
  g_dropped = 0;
  g_recording = true;
}

void stopRecording() { g_recording = false; }

void printTopSites(std::FILE* out, int top, int frames) {
  Site* order[kSites];
  for (int i = 0; i < g_siteCount; ++i) order[i] = &g_sites[i];
  std::sort(order, order + g_siteCount, [](const Site* a, const Site* b) { return a->hits > b->hits; });
  std::uint64_t total = g_dropped;
  for (int i = 0; i < g_siteCount; ++i) total += g_sites[i].hits;
  std::fprintf(out, "allocations recorded: %llu over %d frames (%d distinct call chains, %llu not kept)\n",
               static_cast<unsigned long long>(total), frames, g_siteCount,
               static_cast<unsigned long long>(g_dropped));
  for (int i = 0; i < std::min(top, g_siteCount); ++i) {
    std::fprintf(out, "  #%d: %.2f per frame\n", i + 1, double(order[i]->hits) / std::max(frames, 1));
    for (int f = 0; f < order[i]->depth && printFrame(out, order[i]->chain[f]); ++f) {
    }
  }
}

}  // namespace bench_game::alloc

void* operator new(std::size_t size) { return bench_game::alloc::allocate(size); }
void* operator new[](std::size_t size) { return bench_game::alloc::allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try { return bench_game::alloc::allocate(size); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try { return bench_game::alloc::allocate(size); } catch (...) { return nullptr; }
}
void* operator new(std::size_t size, std::align_val_t a) { return bench_game::alloc::allocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return bench_game::alloc::allocateAligned(size, a); }
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete[](void* p) noexcept { __libc_free(p); }
void operator delete(void* p, std::size_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::size_t) noexcept { __libc_free(p); }
void operator delete(void* p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { __libc_free(p); }

// The C allocation calls of every library in the process (the physics library's, the C++
// library's, the drivers') resolve to these first.
extern "C" {
void* malloc(std::size_t size) {
  bench_game::alloc::note();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  bench_game::alloc::note();
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
  bench_game::alloc::note();
  return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
  bench_game::alloc::note();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
  bench_game::alloc::note();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
  bench_game::alloc::note();
  void* p = __libc_memalign(alignment, size);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
void free(void* p) { __libc_free(p); }
}
