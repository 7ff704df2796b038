#include "app/squadgun/simulate/simulation.h"

#include <chrono>

#include <spdlog/spdlog.h>

#include "app/squadgun/game_runtime.h"
#include "app/squadgun/simulate/loss_watch.h"
#include "app/squadgun/simulate/menu_bot.h"
#include "app/squadgun/simulate/road_bot.h"
#include "framework/popups/popup_manager.h"
#include "game/player/player_controller.h"
#include "game/state/game_manager.h"
#include "platform/clock/local_clock.h"
#include "platform/core/game_object.h"

namespace squadgun {

namespace {

using WallClock = std::chrono::steady_clock;

// Every player's day: the clock stands still, so gifts and quests come out the same every time.
constexpr engine::LocalDateTime kSimulatedDay{2026, 6, 1, 12, 0, 0};
// A run that has not reached its next home screen after this much game time is stuck.
constexpr double kMaxRunSeconds = 600.0;

// One player's way through the levels, frame by frame.
class Player {
 public:
  Player(int run, const SimulateOptions& options, const std::string& assetDir) : run_(run) {
    Options o;
    o.headless = true;
    o.memoryPrefs = true;
    o.seed = options.seed + std::uint64_t(run - 1);
    o.assetDir = assetDir;
    runtime_ = std::make_unique<GameRuntime>(o);
    runtime_->localClock().set(kSimulatedDay);
  }

  // Plays until `levels` are cleared, a level is lost kMaxAttempts times in a row or a run is
  // stuck; `levelDone` hears of every level done with (cleared or given up).
  void play(int levels, std::vector<RunRecord>& out, const std::function<void()>& levelDone) {
    int cleared = 0, lostInARow = 0;
    while (cleared < levels) {
      RunRecord r = playRun(lostInARow + 1);
      out.push_back(r);
      if (r.stuck) {
        spdlog::warn("[Simulate] run {} level {}: the run did not end in {} s of play; the player stops", run_,
                     r.level, kMaxRunSeconds);
        break;
      }
      if (r.won) {
        ++cleared;
        lostInARow = 0;
        levelDone();
      } else if (++lostInARow >= kMaxAttempts) {
        break;
      }
    }
    for (int i = cleared; i < levels; ++i) levelDone();
  }

 private:
  void frame() {
    runtime_->frame(kSimulatedFrameTime);
    ++frames_;
  }

  // From the home screen to the next: the purchases, the run, its popups.
  RunRecord playRun(int attempt) {
    menu_.reset();
    road_.reset();
    while (menu_.act(runtime_->world(), runtime_->input()) != MenuBot::Press::Play) frame();
    const game::GameManager& gm = *game::GameManager::Instance();  // read before the run only
    RunRecord r;
    r.run = run_;
    r.level = gm.LevelInRange() + 1;
    r.attempt = attempt;
    r.coinsBefore = gm.Coin();
    r.squad = {gm.StickmanLevel(), gm.StickmanCost()};
    r.damage = {gm.DamageLevel(), gm.DamageCost()};
    r.income = {gm.IncomeLevel(), gm.IncomeCost()};
    const auto wallStart = WallClock::now();
    const long long start = frames_;
    auto simulated = [&] { return double(frames_ - start) * kSimulatedFrameTime; };

    frame();
    engine::Ref<LossWatch> watch;
    if (auto* squad = game::PlayerController::InScene()) watch = squad->gameObject().AddComponent<LossWatch>();
    std::string endPopup;
    bool ran = false;
    for (;;) {
      if (simulated() >= kMaxRunSeconds) break;
      auto* squad = game::PlayerController::InScene();
      const bool going = squad && squad->GameRun;
      ran = ran || going;
      if (going && squad->IsFinish && r.squadAtFinish == 0) r.squadAtFinish = squad->StickmanNumb();
      road_.steer(runtime_->world(), runtime_->input());
      if (ran && !going) {
        auto* popups = Quorvane::PopupManager::Exists() ? Quorvane::PopupManager::Instance() : nullptr;
        if (endPopup.empty() && popups && !popups->activePopups().empty()) {
          endPopup = popups->activePopups().front().id;
          r.won = endPopup != "level_failed";
          if (r.won) r.multiplier = float(game::GameManager::Instance()->IncomeMultiplier()) / 10.0f;
          if (!r.won && watch) {
            r.lostTo = watch->last().kind;
            r.lostAt = watch->last().piece;
          }
        }
        // The next home screen: the rewards are in; its first press is the next run's.
        if (!endPopup.empty() && menu_.readyAtHome(runtime_->world())) break;
      }
      menu_.act(runtime_->world(), runtime_->input());  // lets go of PLAY, then claims the popups
      frame();
    }
    r.stuck = simulated() >= kMaxRunSeconds;
    r.coinsAfter = game::GameManager::Instance()->Coin();
    r.simulatedSeconds = simulated();
    r.wallSeconds = std::chrono::duration<double>(WallClock::now() - wallStart).count();
    return r;
  }

  int run_;
  std::unique_ptr<GameRuntime> runtime_;
  MenuBot menu_;
  RoadBot road_;
  long long frames_ = 0;
};

}  // namespace

std::vector<RunRecord> runSimulation(const SimulateOptions& options, const std::string& assetDir,
                                     const SimulationProgress& progress) {
  std::vector<RunRecord> records;
  const int total = options.levels * options.runs;
  int done = 0;
  for (int run = 1; run <= options.runs; ++run) {
    Player player(run, options, assetDir);
    player.play(options.levels, records, [&] { progress(++done, total); });
  }
  return records;
}

}  // namespace squadgun
