// Pools: steady play allocates nothing once the pools are sized; a full pool grows with a warning.
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/tween/tween_test_support.h"

namespace {
// Program-wide, because the replaced operators below also serve the test framework and the
// standard library. A test must therefore compare two readings instead of expecting an absolute
// count.
std::atomic<long> gAllocations{0};
}

// Counts every heap allocation in this test program.
void* operator new(std::size_t size) {
  // Relaxed order is enough: only the total matters, and no other data is published through this
  // counter.
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, but operator new must return a usable pointer or throw, so an empty
  // request asks for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Goes through the single-object form, so an array allocation is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
// Memory comes from malloc above, so each delete form, sized or not, has to hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using engine::Ease;
using engine::LoopType;
using namespace tween_test;

// One frame of play in the game's style: a few tweens and a sequence started, some killed by id.
struct Play {
  // Both the fixture and the boxes are held by reference and must outlive this object.
  Fixture& f;
  std::vector<Box>& boxes;
  int frame = 0;
  int completions = 0;

  void frameOfPlay() {
    // With 32 boxes at 60 frames a second, a box comes round again after about 0.53 s. The longest
    // item below lasts 0.3 s, so earlier tweens on that box have ended by then.
    Box& b = boxes[std::size_t(frame) % boxes.size()];
    // The callbacks capture a single pointer each, which keeps them small enough to be stored
    // without a heap allocation.
    Box* self = &b;
    int* done = &completions;
    f.tweens.to({self}, kPosition, glm::vec3(1, 2, 3), 0.2f).ease(Ease::OutBack).onComplete([done] { ++*done; });
    f.tweens.jump({self}, kPosition, glm::vec3(0), 2.0f, 1, 0.3f);
    // Only seven ids are in use, so several live tweens can share one and a kill may stop more
    // than one.
    f.tweens.value(0.0f, 1.0f, 0.25f, [self](float v) { self->alpha = v; }).id(frame % 7);
    engine::ShakeOptions shake;
    shake.strength = glm::vec3(0.3f);
    f.tweens.shake({self}, kScale, 0.2f, shake);
    engine::Sequence s = f.tweens.sequence();
    s.append(f.tweens.to({self}, kAlpha, 0.0f, 0.1f))
        .join(f.tweens.rotate({self}, kRotation, glm::quat(0, 0, 0, 1), 0.1f))
        .appendInterval(0.05f)
        .appendCallback([done] { ++*done; })
        .loops(2, LoopType::Yoyo);
    // Picks the id last used four frames earlier, never the one just made: frame 10 kills id 13 %
    // 7 = 6, which frame 6 created.
    if (frame % 5 == 0) f.tweens.kill((frame + 3) % 7);
    f.step(1.0f / 60.0f);
    ++frame;
  }
};

TEST(TweenPool, SteadyPlayAllocatesNothingAfterWarmUp) {
  Fixture f;
  f.tweens.setCapacity(5000, 5000);
  std::vector<Box> boxes(32);
  Play play{f, boxes};
  for (int i = 0; i < 120; ++i) play.frameOfPlay();  // warm up: every kind made and recycled

  // No test assertion stands between the two readings, since the framework's own allocations would
  // be counted too.
  const long before = gAllocations.load();
  for (int i = 0; i < 600; ++i) play.frameOfPlay();
  const long allocations = gAllocations.load() - before;

  EXPECT_EQ(allocations, 0);
  EXPECT_GT(play.completions, 0);
  EXPECT_EQ(f.tweens.stats().growths, 0);
  // Six tweens start per frame and none lasts longer than 0.3 s, about 18 frames, so roughly 108
  // should be live at once. A higher peak means records are not being returned.
  EXPECT_LT(f.tweens.stats().peakTweens, 200);
}

TEST(TweenPool, RecordsAreReusedSoTheLiveCountStaysFlat) {
  Fixture f;
  Box box;
  for (int i = 0; i < 1000; ++i) {
    f.tweens.to({&box}, kAlpha, 0.0f, 0.01f);
    // The step is longer than the tween, so each one ends and gives back its record before the
    // next is made.
    f.step(0.02f);
  }
  EXPECT_EQ(f.tweens.stats().liveTweens, 0);
  EXPECT_LE(f.tweens.stats().peakTweens, 1);
}

std::vector<std::string> gWarnings;
// The view is copied into a string, because the text it points to need not outlive the call.
void collect(std::string_view w) { gWarnings.emplace_back(w); }

TEST(TweenPool, AFullPoolGrowsWithAWarning) {
  engine::TweenEngine tweens;
  tweens.setWarningSink(&collect);
  gWarnings.clear();
  tweens.setCapacity(10, 10);
  const int capacity = tweens.stats().tweenCapacity;
  // One box more than the capacity the pool reports, so the last tween made is the one that forces
  // it to grow.
  std::vector<Box> boxes(std::size_t(capacity) + 1);
  std::vector<engine::Tween> handles;
  for (Box& b : boxes) handles.push_back(tweens.to({&b}, kAlpha, 0.0f, 1.0f).ease(Ease::Linear));
  EXPECT_EQ(tweens.stats().growths, 1);
  EXPECT_EQ(gWarnings.size(), 1u);
  tweens.update(0.5f, 0.5f);
  // Every tween must be half done after the growth, including those made before it, and the old
  // handles must still find their records.
  for (const Box& b : boxes) EXPECT_NEAR(b.alpha, 0.5f, 1e-5f);
  for (const engine::Tween& h : handles) EXPECT_TRUE(h.isActive());
}

TEST(TweenPool, SmallCapturesLiveInline) {
  struct Big {
    char bytes[128];
  };
  int x = 0;
  auto small = [&x, p = &x, q = 1.0] { x += int(q) + (p != nullptr); };
  auto large = [big = Big{}] { (void)big; };
  EXPECT_TRUE(engine::TweenAction::fitsInline<decltype(small)>());
  EXPECT_FALSE(engine::TweenAction::fitsInline<decltype(large)>());
  engine::TweenAction a = std::move(small);
  a();
  // The call adds int(1.0) and a true comparison, 1 + 1 = 2, which shows that the captures
  // survived the move.
  EXPECT_EQ(x, 2);
  engine::TweenAction b = std::move(large);  // works, through the heap
  b();
  // An empty std::function must give an empty action. Wrapped as an ordinary callable it would
  // look set and throw when called.
  engine::TweenAction none = std::function<void()>{};
  EXPECT_FALSE(bool(none));
}

}  // namespace
