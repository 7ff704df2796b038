// The smoothed progress of an asynchronous load and how its pace follows the engine's progress.
#include <gtest/gtest.h>

#include <vector>

#include "framework/scene_loader/load_pace.h"

using Quorvane::LoadPace;

namespace {

// Runs LoadPace on a made-up clock, with the engine's progress supplied by each test. The wait
// returned by a step is added to the clock before the next one, so the pace determines its own
// timing, and play gathers the outcome in a PacedRun. Engine progress below, at or above one half
// makes the time estimate grow, hold or shrink.
struct PacedRun {
  std::vector<float> estimates;  // apprLoadTime after each step
  // The number of the first step at which the smoothed progress was full; 0 means not yet, which
  // lets play record it only once.
  float stepsToFullProgress = 0;
  int steps = 0;
  double elapsed = 0;
};

// Steps the pace like the loader does, each step exactly one wait after the previous one, with the
// engine's progress given as a function of the elapsed time.
template <class EngineProgress>
PacedRun play(EngineProgress engineProgress) {
  PacedRun run;
  LoadPace pace(0.0);
  double now = 0;
  // The cap on the steps ends the loop even for a pace that never finishes.
  while (!pace.finished(engineProgress(now)) && run.steps < 10000) {
    const float wait = pace.step(now, engineProgress(now));
    ++run.steps;
    if (pace.loadProgress >= 1.0f && run.stepsToFullProgress == 0) run.stepsToFullProgress = float(run.steps);
    run.estimates.push_back(pace.apprLoadTime);
    now += wait;
  }
  run.elapsed = now;
  return run;
}

TEST(LoadPace, FastLoadShrinksTheEstimateDownToItsFloorAndTakesTwentyFiveSteps) {
  PacedRun run = play([](double) { return 0.9f; });
  EXPECT_EQ(run.steps, LoadPace::steps);
  EXPECT_FLOAT_EQ(run.estimates.front(), 0.25f) << "no adaptation before half the first estimate has passed";
  for (std::size_t i = 1; i < run.estimates.size(); ++i) {
    EXPECT_LE(run.estimates[i], run.estimates[i - 1]);
    EXPECT_GE(run.estimates[i], LoadPace::apprLoadTimeMin);
  }
  EXPECT_FLOAT_EQ(run.estimates.back(), LoadPace::apprLoadTimeMin);
  // With the estimate at 0.2 s, one of the 25 steps waits 0.2 / 25 = 0.008 s. The small slack
  // allows for rounding.
  EXPECT_GE(run.elapsed, 25 * 0.2 / 25 - 1e-6) << "the 25 steps take at least 0.2 s";
}

TEST(LoadPace, SlowLoadGrowsTheEstimateUpToItsCeilingAndStepsOnUntilTheEngineHoldsTheScene) {
  const double engineReady = 20.0;
  PacedRun run = play([&](double t) { return t < engineReady ? 0.2f : 0.9f; });
  EXPECT_EQ(run.stepsToFullProgress, float(LoadPace::steps)) << "the smoothed progress is full after 25 steps";
  EXPECT_GT(run.steps, LoadPace::steps) << "the loop goes on after the progress reached 1";
  EXPECT_GE(run.elapsed, engineReady);
  float highest = 0;
  for (float e : run.estimates) {
    EXPECT_LE(e, LoadPace::apprLoadTimeMax);
    highest = std::max(highest, e);
  }
  EXPECT_FLOAT_EQ(highest, LoadPace::apprLoadTimeMax);
}

TEST(LoadPace, EstimateHoldsAtExactlyHalfTheEngineProgress) {
  // At an estimate of 0.25 s the first 25 steps take about 0.25 s, so all of them see a progress
  // of 0.5, long before the change at 5 s.
  PacedRun run = play([](double t) { return t < 5.0 ? 0.5f : 0.9f; });
  EXPECT_FLOAT_EQ(run.estimates[LoadPace::steps - 1], 0.25f);
}

TEST(LoadPace, EstimateGrowsByOneTenthPerStepOnceHalfTheEstimateHasPassed) {
  LoadPace pace(0.0);
  pace.step(0.0, 0.1f);
  EXPECT_FLOAT_EQ(pace.apprLoadTime, 0.25f) << "no time has passed yet";
  // 0.125 s is exactly half of the estimate of 0.25 s, so adaptation begins with this step: 0.25 *
  // 1.1 = 0.275.
  pace.step(0.125, 0.1f);
  EXPECT_FLOAT_EQ(pace.apprLoadTime, 0.25f * 1.1f);
  EXPECT_FLOAT_EQ(pace.loadTime, 0.125f);
  EXPECT_FLOAT_EQ(pace.loadProgress, 2 * LoadPace::iStep);
}

}  // namespace
