#pragma once
// GameSession: the real game in-process, headless or drawn offscreen, with in-memory progress and a fixed seed, set
// up for the heaviest play: every gun owned and a big starting squad, so the squad forms the
// largest gun. Benchmarks drive it frame by frame.
#include <cstdint>
#include <functional>

#include "app/squadgun/game_runtime.h"

namespace engine {
class PrefStore;
}
namespace game {
class PlayerController;
}

namespace bench_game {

inline constexpr float kFrameDt = 1.0f / 60.0f;
inline constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
// A level that has not ended by then counts as ended (five minutes of play).
inline constexpr int kLevelFrameCap = 60 * 300;

struct SessionSetup {
  int squadSize = 140;
  int level = 4;
  bool ownAllGuns = true;
};

// Headless, or drawn offscreen with the real renderer at the default window size (540 × 960).
enum class Drawing { Headless, Offscreen };

class GameSession {
 public:
  explicit GameSession(const SessionSetup& setup = {}, Drawing drawing = Drawing::Headless);

  // Applies from the next reload on.
  void setSetup(const SessionSetup& setup) { setup_ = setup; }

  squadgun::GameRuntime& runtime() { return runtime_; }
  // Empties the store (so every run starts from the same progress, whatever earlier runs won),
  // then writes the setup and what `prepare` adds.
  void resetStore(const std::function<void(engine::PrefStore&)>& prepare = {});
  // resetStore(prepare), the random source seeded again, then the game scene loads: every reload
  // of one setup builds the same level.
  void reload(const std::function<void(engine::PrefStore&)>& prepare = {});
  // reload(), the first frame, then the run starts.
  void startRun();
  void frame() { runtime_.frame(kFrameDt); }
  void advance(int frames);
  // The squad is still running (the run has neither been won nor lost).
  bool running() const;
  // Frames run until the run ended, at most `cap`.
  int runToEnd(int cap = kLevelFrameCap);

  // What the squad is doing, for the reports.
  int gunIndex() const;
  int squadSize() const;
  int bulletsInFlight();
  // Active dynamic bodies: bullets, flying bricks and released pickups.
  int dynamicBodies();

 private:
  game::PlayerController* player() const;

  SessionSetup setup_;
  squadgun::GameRuntime runtime_;
};

// The one game of the bench binary (the game's managers are process-wide singletons): headless in
// bench_game (shared_session.cpp), drawn offscreen in bench_run_drawn (shared_drawn_session.cpp).
GameSession& sharedSession();

}  // namespace bench_game
