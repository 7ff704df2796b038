// Whatever frame time a frame is handed (a stalled device, a clock that jumps, NaN), a run goes on
// with finite time and positions and never moves further in one frame than the clamp allows.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "app/squadgun/game_runtime.h"
#include "game/state/game_manager.h"
#include "platform/core/frame_clock.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace {

// One row of the table: name becomes the suffix of the test's name, so it must be unique and hold
// only letters, digits or underscores.
struct FrameTime {
  const char* name;
  float dt;
};

class FrameTimes : public ::testing::TestWithParam<FrameTime> {};

TEST_P(FrameTimes, ARunStaysFiniteAndWithinTheClamp) {
  squadgun::Options options;
  options.headless = true;
  options.memoryPrefs = true;
  options.seed = 7;
  options.assetDir = SQUADGUN_ASSET_DIR;
  squadgun::GameRuntime runtime(options);
  engine::World& world = runtime.world();
  // Ordinary frames run before and after the start, so the odd frame times meet a run already
  // under way.
  runtime.frame(1.0f / 60);
  world.FindObjectOfType<game::GameManager>()->StartGame();  // what the home screen's play button does
  runtime.frame(1.0f / 60);
  engine::GameObject* player = world.Find("Player");
  ASSERT_NE(player, nullptr);

  constexpr int kFrames = 60;
  // Taken after the ordinary frames, so the sums below cover just the kFrames frames under test.
  const double before = world.time().time();
  const float startZ = player->transform().position().z;
  for (int i = 0; i < kFrames; ++i) {
    const glm::vec3 was = player->transform().position();
    runtime.frame(GetParam().dt);
    const glm::vec3 now = player->transform().position();
    ASSERT_TRUE(std::isfinite(now.x) && std::isfinite(now.y) && std::isfinite(now.z)) << "frame " << i;
    ASSERT_LT(std::abs(now.z - was.z), 10.0f) << "frame " << i << ": no frame may carry the squad far";
    // Comparisons with NaN are false, so this also fails on a NaN delta.
    ASSERT_GE(world.time().deltaTime(), 0.0f);
    ASSERT_LE(world.time().deltaTime(), engine::FrameClock::kMaxDeltaTime);
  }
  const double elapsed = world.time().time() - before;
  EXPECT_GE(elapsed, 0.0);
  // Sixty frames of 5 s would add up to 300 s unclamped; the small allowance covers rounding in
  // the sum.
  EXPECT_LE(elapsed, kFrames * double(engine::FrameClock::kMaxDeltaTime) + 1e-4);
  const float endZ = player->transform().position().z;
  // NaN > 0 is false, so NaN joins zero and the negative time in the branch that demands no motion
  // at all. Infinity and an hour count as positive and must move the squad, and so must sixty
  // frames of one microsecond, whose tiny steps have to show in a float position.
  if (GetParam().dt > 0) EXPECT_GT(endZ, startZ) << "the run goes on";
  else EXPECT_EQ(endZ, startZ) << "no time, no motion";
}

constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, FrameTimes,
    ::testing::Values(FrameTime{"Zero", 0.0f}, FrameTime{"OneMicrosecond", 1e-6f}, FrameTime{"Hz144", 1.0f / 144},
                      FrameTime{"Hz30", 1.0f / 30}, FrameTime{"TheClamp", 0.1f}, FrameTime{"FiveSeconds", 5.0f},
                      FrameTime{"AnHour", 3600.0f}, FrameTime{"NaN", std::numeric_limits<float>::quiet_NaN()},
                      FrameTime{"Negative", -1.0f}, FrameTime{"Infinite", kInf}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
