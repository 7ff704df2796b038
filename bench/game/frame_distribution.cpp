/*
 * Times a bot's play frame by frame and boils the times down to benchmark counters. playTwoMinutes
 * fills one record per frame with wall time, processor time and a part label. reportDistribution
 * then takes median, p99 and maximum from those records, and prints to stderr which parts the
 * slowest frames belong to. The part labels tie the two together: the report finds the start of a
 * run by the text of its label, so the strings must match. The report needs at least one frame.
 */
#include "bench/game/frame_distribution.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "bench/game/game_session.h"
#include "bench/game/player_bot.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/scene/physics_system.h"
#include "platform/tween/tween_engine.h"

namespace bench_game {
namespace {

// The run's first frames, where the squad's gun assembles and the home screen fades out.
constexpr int kRunStartFrames = 60;

// Counts the calling thread only, so work a frame hands to other threads shows up in the wall time
// but not here. Both readings of an interval must come from the same thread.
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Nearest rank in an ascending, non-empty list; on an empty one size() - 1 would wrap around. With
// 10 values, 0.5 gives 0.5 * 9 + 0.5 = 5, the upper of the two middle ones, and 0.99 gives 9.41,
// cut to 9, the largest.
double percentile(const std::vector<double>& sorted, double share) {
  const std::size_t at = std::min(sorted.size() - 1, std::size_t(share * double(sorted.size() - 1) + 0.5));
  return sorted[at];
}

// Takes its own copy of the times, since sorting would otherwise lose the caller's frame order.
// The prefix keeps the wall and processor counters from overwriting each other.
void report(benchmark::State& state, std::vector<double> times, const std::string& prefix) {
  std::sort(times.begin(), times.end());
  const double median = percentile(times, 0.5);
  const double p99 = percentile(times, 0.99);
  state.counters[prefix + "median_ms"] = median * 1e3;
  state.counters[prefix + "p99_ms"] = p99 * 1e3;
  state.counters[prefix + "max_ms"] = times.back() * 1e3;
  state.counters[prefix + "p99_over_median"] = median > 0.0 ? p99 / median : 0.0;
}

// How many frames of each part of the flow are at or past the p99 of `time`.
void reportSlowest(const std::vector<FrameRecord>& frames, int level, double FrameRecord::*time) {
  std::vector<double> sorted;
  for (const FrameRecord& f : frames) sorted.push_back(f.*time);
  std::sort(sorted.begin(), sorted.end());
  const double p99 = percentile(sorted, 0.99);
  std::map<std::string, int> slow, all;
  for (const FrameRecord& f : frames) {
    ++all[f.part];
    if (f.*time >= p99) ++slow[f.part];
  }
  std::fprintf(stderr, "level %d, frames at or past the p99 (%.3f ms) by part of the flow:", level, p99 * 1e3);
  // Walks all parts, not just the slow ones: slow[part] yields 0 for a part with no slow frame, so
  // it still prints as "0 of n".
  for (const auto& [part, n] : all) std::fprintf(stderr, " %s %d of %d;", part.c_str(), slow[part], n);
  std::fprintf(stderr, "\n");
}

// A reload wins over the phase. runFrame counts from 0 within the run and matters only in the Run
// phase: 0 to 59 are "run start", 60 onwards "run".
std::string partOf(const PlayerBot& bot, int runFrame) {
  if (bot.reloadedInFrame()) return "reload";
  switch (bot.phase()) {
    case PlayerBot::Phase::Home: return "home";
    case PlayerBot::Phase::Run: return runFrame < kRunStartFrames ? "run start" : "run";
    case PlayerBot::Phase::AfterRun: return "after run";
  }
  return "";
}

// One line per frame: index, wall and processor µs, part, the squad's size and gun, objects, moved
// bodies (the dynamic bodies awake in the frame's physics step: bullets, bricks, thrown pickups),
// live tweens, events.
class FrameTrace {
 public:
  // Without the environment variable, or when the file can't be opened, file_ stays null and the
  // trace does nothing.
  FrameTrace() {
    if (const char* path = std::getenv("SQUADGUN_FRAME_TRACE")) file_ = std::fopen(path, "w");
    if (file_) std::fprintf(file_, "frame\twall_us\tcpu_us\tpart\tsquad\tgun\tobjects\tmoved\ttweens\tevents\n");
  }
  ~FrameTrace() {
    if (file_) std::fclose(file_);
  }
  // A copy would close the same file a second time.
  FrameTrace(const FrameTrace&) = delete;
  FrameTrace& operator=(const FrameTrace&) = delete;

  void write(int index, const FrameRecord& f, GameSession& session) {
    if (!file_) return;
    engine::World& world = session.runtime().world();
    const engine::TweenEngine* tweens = world.service<engine::TweenEngine>();
    engine::PhysicsSystem* physics = world.service<engine::PhysicsSystem>();
    // Read, not taken: the log's own bookkeeping stays as in play.
    const std::vector<engine::EngineEvent>& log = world.events().peek();
    std::string events;
    // Goes back from the newest event and stops at the first from another frame; putting each in
    // front restores the order they were logged in.
    for (auto e = log.rbegin(); e != log.rend() && e->frame == world.time().frameCount(); ++e)
      events = e->kind + ":" + e->detail + " " + events;
    std::fprintf(file_, "%d\t%.1f\t%.1f\t%s\t%d\t%d\t%zu\t%d\t%d\t%s\n", index, f.wall * 1e6, f.cpu * 1e6, f.part.c_str(),
                 session.squadSize(), session.gunIndex(), world.objectCount(),
                 physics ? int(physics->bodies().movedBodies().size()) : 0,
                 tweens ? tweens->stats().liveTweens : 0, events.c_str());
  }

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace

PlayedFrames playTwoMinutes(GameSession& session, int level, const std::function<void()>& insideFrame) {
  session.setSetup({.level = level});
  PlayedFrames played;
  played.frames.reserve(kPlayFrames);
  FrameTrace trace;
  session.reload();
  session.runtime().world().events().take();
  PlayerBot bot(session);
  int runFrame = 0;
  while (int(played.frames.size()) < kPlayFrames) {
    // The processor clock is read first and last, so its interval encloses the wall one.
    const double cpuStart = threadSeconds();
    const auto start = std::chrono::steady_clock::now();
    bot.frame();
    if (insideFrame) insideFrame();
    FrameRecord f;
    f.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    f.cpu = threadSeconds() - cpuStart;
    // Read after the bot's frame: the first frame that ends in the Run phase makes this 1, passed
    // on as 0. Leaving the phase resets it, so each run gets its own "run start".
    runFrame = bot.phase() == PlayerBot::Phase::Run ? runFrame + 1 : 0;
    f.part = partOf(bot, runFrame - 1);
    // Outside both timings, so writing the trace adds nothing to the frame's figures; it must also
    // precede the move of f.
    trace.write(int(played.frames.size()), f, session);
    played.frames.push_back(std::move(f));
  }
  played.runsStarted = bot.runsStarted();
  // The session outlives this call, so the chosen level is not left behind in its setup.
  session.setSetup({});
  return played;
}

void reportDistribution(benchmark::State& state, const PlayedFrames& played, int level, RankBy ranked) {
  const std::vector<FrameRecord>& frames = played.frames;
  state.counters["runs_started"] = played.runsStarted;
  double playFrame = 0.0;
  // Starts at 1 because each frame is compared with the one before. Of home, run start, run start,
  // run, only the second counts; over several runs the costliest such frame is kept, and with none
  // it stays 0.
  for (std::size_t i = 1; i < frames.size(); ++i)
    if (frames[i].part == "run start" && frames[i - 1].part != "run start") playFrame = std::max(playFrame, frames[i].cpu);
  state.counters["play_frame_ms"] = playFrame * 1e3;
  state.counters["play_frame_pct_of_frame"] = 100.0 * playFrame / kFrameBudgetSeconds;
  std::vector<double> wall, cpu;
  for (const FrameRecord& f : frames) wall.push_back(f.wall), cpu.push_back(f.cpu);
  report(state, wall, "");
  report(state, cpu, "cpu_");
  reportSlowest(frames, level, ranked == RankBy::Cpu ? &FrameRecord::cpu : &FrameRecord::wall);
}

}  // namespace bench_game
