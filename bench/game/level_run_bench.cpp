// A whole level simulated headless, from StartGame until the run ends (or the frame cap), against
// the time the same frames take in play (1/60 s each). Argument: 1 = big squad with every gun,
// 0 = a new player's progress (a fresh store). The final state's hash goes to stderr.
#include <chrono>
#include <cstdio>

#include <benchmark/benchmark.h>

#include "app/squadgun/replay/state_hash.h"
#include "bench/game/game_session.h"

namespace bench_game {
namespace {

void BM_WholeLevel(benchmark::State& state) {
  GameSession& session = sharedSession();
  SessionSetup setup;
  if (state.range(0) == 0) setup = SessionSetup{.squadSize = 1, .level = 0, .ownAllGuns = false};
  session.setSetup(setup);
  double wall = 0.0;
  long frames = 0;
  bool capped = false;
  for (auto _ : state) {
    session.startRun();
    const auto start = std::chrono::steady_clock::now();
    const int n = session.runToEnd();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    wall += seconds;
    frames += n;
    capped = capped || session.running();
  }
  const double played = double(frames) * kFrameBudgetSeconds;
  state.counters["frames"] = double(frames) / double(state.iterations());
  state.counters["played_s"] = played / double(state.iterations());
  state.counters["x_real_time"] = wall > 0 ? played / wall : 0.0;
  state.counters["hit_cap"] = capped ? 1 : 0;
  // Where the last play ended: a change to the engine that leaves the play alone leaves this alone.
  std::fprintf(stderr, "whole level (argument %d) ended in state %s\n", int(state.range(0)),
               squadgun::hashText(squadgun::stateHash(session.runtime().world(), session.runtime().prefs())).c_str());
  session.setSetup({});
}
BENCHMARK(BM_WholeLevel)->Arg(1)->Arg(0)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench_game
