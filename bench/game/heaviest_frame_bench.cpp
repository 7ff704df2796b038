// Every frame of a whole level with the big squad on the largest gun, from StartGame to the run's
// end, timed in each of kRepeats plays of the same level (a fresh store and the fixed seed replay it
// frame for frame). A frame's time is its fastest of the plays, which leaves out what the machine's
// other work added to any one of them. Reported: the heaviest frame and where it falls, the first
// frame after StartGame, and the mean, each also as a share of the 16.7 ms frame.
#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/game/game_session.h"

namespace bench_game {
namespace {

constexpr int kRepeats = 5;

double pctOfFrame(double seconds) { return 100.0 * seconds / kFrameBudgetSeconds; }

void BM_HeaviestFrame(benchmark::State& state) {
  GameSession& session = sharedSession();
  session.setSetup({.level = int(state.range(0))});
  std::vector<double> fastest;  // per frame since StartGame, the fastest play's time
  for (auto _ : state) {
    session.startRun();
    for (std::size_t frame = 0; frame < std::size_t(kLevelFrameCap) && session.running(); ++frame) {
      const auto start = std::chrono::steady_clock::now();
      session.frame();
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (frame == fastest.size()) fastest.push_back(std::numeric_limits<double>::infinity());
      fastest[frame] = std::min(fastest[frame], seconds);
    }
  }
  const auto heaviest = std::max_element(fastest.begin(), fastest.end());
  double total = 0.0;
  for (double s : fastest) total += s;
  const double mean = fastest.empty() ? 0.0 : total / double(fastest.size());
  state.counters["frames"] = double(fastest.size());
  state.counters["heaviest_frame"] = double(heaviest - fastest.begin());
  state.counters["heaviest_ms"] = fastest.empty() ? 0.0 : *heaviest * 1e3;
  state.counters["heaviest_pct_of_frame"] = fastest.empty() ? 0.0 : pctOfFrame(*heaviest);
  state.counters["first_frame_ms"] = fastest.empty() ? 0.0 : fastest.front() * 1e3;
  state.counters["first_frame_pct_of_frame"] = fastest.empty() ? 0.0 : pctOfFrame(fastest.front());
  state.counters["mean_ms"] = mean * 1e3;
  state.counters["mean_pct_of_frame"] = pctOfFrame(mean);
  session.setSetup({});
}
BENCHMARK(BM_HeaviestFrame)->ArgName("level")->Arg(4)->Arg(30)->Iterations(kRepeats)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench_game
