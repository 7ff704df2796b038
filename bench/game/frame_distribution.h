#pragma once
// Two minutes of play through the real flow (PlayerBot: the home screen, a tap on PLAY, the run,
// the popups after it, the tap that reloads the scene), level after level, every frame timed
// once, and the distribution of those times as benchmark counters. Shared by the headless and the
// drawn distribution benchmarks; every frame a player sees counts, the scene reload's frame too.
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench_game {

class GameSession;

inline constexpr int kPlayFrames = 60 * 120;

struct FrameRecord {
  double wall = 0.0;
  double cpu = 0.0;  // the calling thread's own processor time
  std::string part;  // "home", "run start", "run", "after run", "reload"
};

struct PlayedFrames {
  std::vector<FrameRecord> frames;
  int runsStarted = 0;
};

// Plays kPlayFrames frames of `level` from a fresh reload; `insideFrame` runs at the end of each
// timed frame (a drawn session reads a pixel back there, so the driver's work is inside the time).
// With SQUADGUN_FRAME_TRACE naming a file, every frame is written there: its times, its part of the
// flow, the squad, the objects after it, the bodies its physics step moved, the live tweens after
// it, and the engine events it raised.
PlayedFrames playTwoMinutes(GameSession& session, int level, const std::function<void()>& insideFrame = {});

// median_ms, p99_ms, max_ms and p99_over_median of the wall time, and with the prefix "cpu_" of the
// processor time; play_frame_ms, the slowest frame a tap on PLAY started a run in (StartGame, the
// home screen's fade and the HUD's show happen in it), in processor time; runs_started. stderr says
// which part of the flow the frames at or past the p99 of `ranked` time belong to.
enum class RankBy { Wall, Cpu };
void reportDistribution(benchmark::State& state, const PlayedFrames& played, int level, RankBy ranked);

}  // namespace bench_game
