#pragma once
// FrameStats: timed samples of frame work, reported against the 16.7 ms frame as benchmark counters.
#include <algorithm>
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/game/game_session.h"

namespace bench_game {

class FrameStats {
 public:
  using Clock = std::chrono::steady_clock;

  // Times `work`, hands the time to the benchmark (manual time) and keeps it.
  template <class Work>
  void time(benchmark::State& state, Work&& work) {
    const auto start = Clock::now();
    work();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    total_ += seconds;
    max_ = std::max(max_, seconds);
    ++samples_;
  }

  // The counters' names start with `prefix`, for benchmarks that time several parts of one step.
  void report(benchmark::State& state, const std::string& prefix = "") const {
    const double mean = samples_ ? total_ / samples_ : 0.0;
    state.counters[prefix + "mean_ms"] = mean * 1e3;
    state.counters[prefix + "max_ms"] = max_ * 1e3;
    state.counters[prefix + "pct_of_frame"] = 100.0 * mean / kFrameBudgetSeconds;
    state.counters[prefix + "max_pct_of_frame"] = 100.0 * max_ / kFrameBudgetSeconds;
  }

 private:
  double total_ = 0.0;
  double max_ = 0.0;
  long samples_ = 0;
};

}  // namespace bench_game
