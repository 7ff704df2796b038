// The heaviest frame of a level: the largest gun firing on a full road with bricks flying. The
// situation is replayed from StartGame to the probe's heaviest window, whose frames are timed one
// by one; the replay is repeated for each batch of that window.
#include <benchmark/benchmark.h>

#include "bench/game/frame_stats.h"
#include "bench/game/game_session.h"
#include "bench/game/level_probe.h"

namespace bench_game {
namespace {

constexpr int kBatches = 4;

void BM_HeaviestFrame(benchmark::State& state) {
  const LevelProbe& probe = levelProbe();
  GameSession& session = sharedSession();
  session.setSetup({});
  FrameStats stats;
  int inBatch = kHeavyWindow;
  long bullets = 0, bodies = 0;
  for (auto _ : state) {
    if (inBatch == kHeavyWindow) {
      session.startRun();
      session.advance(probe.heaviestStart);
      inBatch = 0;
    }
    stats.time(state, [&] { session.frame(); });
    bullets += session.bulletsInFlight();
    bodies += session.dynamicBodies();
    ++inBatch;
  }
  stats.report(state);
  state.counters["start_frame"] = probe.heaviestStart;
  state.counters["gun_index"] = session.gunIndex();
  state.counters["squad"] = session.squadSize();
  state.counters["bullets_in_flight"] = double(bullets) / double(state.iterations());
  state.counters["dynamic_bodies"] = double(bodies) / double(state.iterations());
}
BENCHMARK(BM_HeaviestFrame)->UseManualTime()->Iterations(kHeavyWindow * kBatches)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench_game
