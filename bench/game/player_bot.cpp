/*
 * Drives the session as a small state machine: act() injects input, the session plays a frame, and
 * afterFrame() works out the phase from what that frame did. The phase is Home until a run is seen
 * going, Run until it stops, then AfterRun until a scene load leads back to Home. A tap spans two
 * frames, down and then up, with a countdown before the next one.
 */
#include "bench/game/player_bot.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/game/game_session.h"
#include "framework/popups/popup_manager.h"
#include "game/player/player_controller.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/ui_queries.h"

namespace bench_game {

namespace {

// A player's look at a screen before tapping, and between taps that did not take.
constexpr int kLookFrames = 60;
constexpr const char* kPlay = "Canvas/MainScreen/SafeArea/Column/PlayButton";

// What the bot taps on each popup, in order of preference; any other popup gets the back key.
const std::vector<std::pair<std::string, std::vector<std::string>>>& popupButtons() {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> buttons = {
      {"level_cleared", {"Canvas/Popups/LevelCleared/Panel/Continue"}},
      {"level_failed", {"Canvas/Popups/LevelFailed/Panel/Retry"}},
      {"weapon_offer", {"Canvas/Popups/WeaponOffer/Panel/Cancel"}},
      {"pick_treasure",
       {"Canvas/Popups/PickTreasure/Panel/Chests/Chest0/OpenButton",
        "Canvas/Popups/PickTreasure/Panel/Chests/Chest1/OpenButton",
        "Canvas/Popups/PickTreasure/Panel/Chests/Chest2/OpenButton", "Canvas/Popups/PickTreasure/Panel/Next"}},
  };
  return buttons;
}

bool runGoing() { return game::PlayerController::IsRunGoing(); }

}  // namespace

// Taking the current load count here keeps earlier loads from being reported as a reload in the
// first frame.
PlayerBot::PlayerBot(GameSession& session) : session_(session) {
  sceneLoads_ = session_.runtime().world().sceneLoadCount();
  waitFrames_ = kLookFrames;
}

void PlayerBot::press(glm::vec2 at) {
  session_.runtime().input().injectPointer(engine::PointerAction::Down, at);
  pressing_ = true;
  pressedAt_ = at;
}

// Returns true whenever a popup is open, even if nothing was tapped, so the caller doesn't go on
// to PLAY. Only the last id in the open list is handled.
bool PlayerBot::pressOpenPopup() {
  auto* popups = Quorvane::PopupManager::Instance();
  const std::vector<std::string> open = popups ? popups->openPopupIds() : std::vector<std::string>{};
  if (open.empty()) return false;
  engine::World& world = session_.runtime().world();
  for (const auto& [id, buttons] : popupButtons()) {
    if (id != open.back()) continue;
    for (const std::string& button : buttons)
      if (const std::optional<glm::vec2> at = engine::rectCenterOnScreen(world, button)) {
        if (phase_ == Phase::AfterRun) session_.resetStore();
        press(*at);
        return true;
      }
    // A listed popup with no button on screen yet gets no back key; the bot looks again after the
    // next wait.
    return true;
  }
  session_.runtime().input().injectKey("Escape");
  return true;
}

// A pending release comes before everything else. From a count of 60, sixty calls only count down,
// the 61st may press and the 62nd releases.
void PlayerBot::act() {
  if (pressing_) {
    session_.runtime().input().injectPointer(engine::PointerAction::Up, pressedAt_);
    pressing_ = false;
    waitFrames_ = kLookFrames;
    return;
  }
  if (waitFrames_ > 0) {
    --waitFrames_;
    return;
  }
  if (phase_ == Phase::Run) return;
  waitFrames_ = kLookFrames;
  // After a run PLAY is never tapped, even with no popup open; the bot keeps waiting for one.
  if (pressOpenPopup() || phase_ == Phase::AfterRun) return;
  if (const std::optional<glm::vec2> at = engine::rectCenterOnScreen(session_.runtime().world(), kPlay)) press(*at);
}

void PlayerBot::afterFrame() {
  const unsigned long long loads = session_.runtime().world().sceneLoadCount();
  reloaded_ = loads != sceneLoads_;
  sceneLoads_ = loads;
  // A load overrides the run checks below, and a press still held is dropped, so no release is
  // sent into the new scene.
  if (reloaded_) {
    phase_ = Phase::Home;
    pressing_ = false;
    waitFrames_ = kLookFrames;
    return;
  }
  // Counting on the change from Home to Run counts each run once, however many frames it lasts.
  if (phase_ == Phase::Home && runGoing()) {
    phase_ = Phase::Run;
    ++runsStarted_;
  } else if (phase_ == Phase::Run && !runGoing()) {
    phase_ = Phase::AfterRun;
    waitFrames_ = kLookFrames;
  }
}

void PlayerBot::frame() {
  act();
  session_.frame();
  afterFrame();
}

}  // namespace bench_game
