// How even the frame time is over two minutes of play headless: the big squad plays the level again
// and again (a fresh store each time) until 7,200 frames have run, and every frame is timed once.
// Reported: the median, the 99th percentile and the slowest frame, and p99 ÷ median, of the wall
// time and (cpu_ counters) of the thread's own processor time, which a loaded machine's preemptions
// do not inflate.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/game/game_session.h"

namespace bench_game {
namespace {

constexpr int kPlayFrames = 60 * 120;

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double percentile(const std::vector<double>& sorted, double share) {
  const std::size_t at = std::min(sorted.size() - 1, std::size_t(share * double(sorted.size() - 1) + 0.5));
  return sorted[at];
}

void report(benchmark::State& state, std::vector<double>& times, const std::string& prefix) {
  std::sort(times.begin(), times.end());
  const double median = percentile(times, 0.5);
  const double p99 = percentile(times, 0.99);
  state.counters[prefix + "median_ms"] = median * 1e3;
  state.counters[prefix + "p99_ms"] = p99 * 1e3;
  state.counters[prefix + "max_ms"] = times.back() * 1e3;
  state.counters[prefix + "p99_over_median"] = median > 0.0 ? p99 / median : 0.0;
}

void BM_FrameTimeDistribution(benchmark::State& state) {
  GameSession& session = sharedSession();
  session.setSetup({.level = int(state.range(0))});
  std::vector<double> wall, cpu;
  wall.reserve(kPlayFrames);
  cpu.reserve(kPlayFrames);
  for (auto _ : state) {
    wall.clear();
    cpu.clear();
    session.startRun();
    while (int(wall.size()) < kPlayFrames) {
      if (!session.running()) session.startRun();
      const double cpuStart = threadSeconds();
      const auto start = std::chrono::steady_clock::now();
      session.frame();
      wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      cpu.push_back(threadSeconds() - cpuStart);
    }
  }
  report(state, wall, "");
  report(state, cpu, "cpu_");
  session.setSetup({});
}
BENCHMARK(BM_FrameTimeDistribution)->ArgName("level")->Arg(4)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench_game
