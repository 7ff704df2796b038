/*
 * Checks the engine's timing: delayed calls by method name, coroutine waits, the frame clock and
 * random ranges. The fixture steps a world by sixtieths of a second, so a delay in seconds becomes
 * a number of frames, and the tests look just before and just after the frame where something is
 * due.
 */
#include <gtest/gtest.h>

#include "tests/platform/core/fixture_components.h"

using namespace engine;
using coretest::Recorder;

namespace {

class Timing : public ::testing::Test {
 protected:
  void SetUp() override { coretest::registerTestTypes(); }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world.step(1 / 60.f);
  }
  World world{CORE_TEST_ASSETS, 1};
};

TEST_F(Timing, DelayedCallByNameRunsOnceAfterItsDelay) {
  auto* r = world.CreateObject("a")->AddComponent<Recorder>();
  r->Invoke("Ping", 0.5f);
  EXPECT_TRUE(r->IsInvoking("Ping"));
  // 29 frames are 0.483 s, short of the 0.5 s delay; two more make 0.517 s and leave room for
  // rounding.
  run(29);
  EXPECT_EQ(r->pings, 0);
  run(2);
  EXPECT_EQ(r->pings, 1);
  EXPECT_FALSE(r->IsInvoking("Ping"));
  run(60);
  EXPECT_EQ(r->pings, 1);
}

TEST_F(Timing, DelayedCallsDieWithTheirComponent) {
  GameObject* a = world.CreateObject("a");
  a->AddComponent<Recorder>()->Invoke("Ping", 0.1f);
  world.Destroy(a);
  run(20);  // nothing to call: must not crash
  SUCCEED();
}

TEST_F(Timing, UnknownMethodNameSchedulesNothing) {
  auto* r = world.CreateObject("a")->AddComponent<Recorder>();
  r->Invoke("NoSuchMethod", 0.1f);
  EXPECT_FALSE(r->IsInvoking("NoSuchMethod"));
}

Routine countTicks(int* ticks, double* at, World* world) {
  co_await WaitSeconds(0.25);
  *at = world->time().time();
  for (int i = 0; i < 3; ++i) {
    ++*ticks;
    co_await NextFrame();
  }
  co_await WaitUntil([ticks] { return *ticks >= 100; });
  *ticks = -1;
}

TEST_F(Timing, RoutinesWaitSecondsFramesAndConditions) {
  auto* r = world.CreateObject("a")->AddComponent<Recorder>();
  int ticks = 0;
  double at = 0;
  r->StartRoutine(countTicks(&ticks, &at, &world));
  // 14 frames are 0.233 s; the 15th reaches 0.25 s, and the first tick comes in that same frame.
  run(14);
  EXPECT_EQ(ticks, 0);
  run(1);
  EXPECT_NEAR(at, 0.25, 1e-6);
  EXPECT_EQ(ticks, 1);
  run(5);
  EXPECT_EQ(ticks, 3);
  // The routine now sits in WaitUntil, which sees the outside change on the next frame.
  ticks = 100;
  run(1);
  EXPECT_EQ(ticks, -1);
}

TEST_F(Timing, RoutinesStopWhenTheirOwnerIsDisabled) {
  auto* r = world.CreateObject("a")->AddComponent<Recorder>();
  int ticks = 0;
  double at = 0;
  r->StartRoutine(countTicks(&ticks, &at, &world));
  r->setEnabled(false);
  run(40);
  EXPECT_EQ(ticks, 0);
  // The routine is dropped, not paused: the scheduler no longer counts it.
  EXPECT_EQ(world.scheduler().routineCount(), 0u);
}

TEST(FrameClockTest, HitchesAreClampedAndNaNIsZero) {
  FrameClock c;
  c.advance(5.0f);
  EXPECT_FLOAT_EQ(c.deltaTime(), FrameClock::kMaxDeltaTime);
  c.advance(std::nanf(""));
  EXPECT_FLOAT_EQ(c.deltaTime(), 0.0f);
  // The NaN step still counts as a frame.
  EXPECT_EQ(c.frameCount(), 2u);
}

TEST(RandomTest, RangesHonourTheirBounds) {
  Random r(42);
  for (int i = 0; i < 1000; ++i) {
    const int v = r.range(5000, 7500);
    EXPECT_GE(v, 5000);
    EXPECT_LT(v, 7500);
    const float f = r.range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  // An empty integer range gives its bound.
  EXPECT_EQ(r.range(3, 3), 3);
}

}  // namespace
