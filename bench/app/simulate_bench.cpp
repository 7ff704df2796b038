// The balance simulator's speed: the first levels of a fresh player, bot and all, as
// `squadgun simulate` plays them, in levels per second of wall time and times real time.
#include <chrono>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "app/squadgun/simulate/simulation.h"

namespace {

void BM_SimulatedLevels(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  squadgun::SimulateOptions options;
  options.levels = int(state.range(0));
  double wall = 0, played = 0;
  long long runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const auto records = squadgun::runSimulation(options, SQUADGUN_ASSET_DIR, [](int, int) {});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    wall += seconds;
    runs += static_cast<long long>(records.size());
    for (const auto& r : records) played += r.simulatedSeconds;
  }
  state.counters["levels_per_s"] = wall > 0 ? double(state.range(0)) * double(state.iterations()) / wall : 0.0;
  state.counters["runs"] = double(runs) / double(state.iterations());
  state.counters["x_real_time"] = wall > 0 ? played / wall : 0.0;
}
BENCHMARK(BM_SimulatedLevels)->Arg(10)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
