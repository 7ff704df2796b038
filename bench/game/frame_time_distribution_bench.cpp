// How even the frame time is over two minutes of play headless (see frame_distribution.h). The
// cpu_ counters, the thread's own processor time, are the figure: a loaded machine's preemptions
// do not inflate them. stderr ranks the frames at or past the processor time's p99.
#include <benchmark/benchmark.h>

#include "bench/game/frame_distribution.h"
#include "bench/game/game_session.h"

namespace bench_game {
namespace {

void BM_FrameTimeDistribution(benchmark::State& state) {
  const int level = int(state.range(0));
  PlayedFrames played;
  for (auto _ : state) played = playTwoMinutes(sharedSession(), level);
  reportDistribution(state, played, level, RankBy::Cpu);
}
BENCHMARK(BM_FrameTimeDistribution)->ArgName("level")->Arg(4)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench_game
