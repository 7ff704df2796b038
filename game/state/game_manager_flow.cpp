// GameManager: one run of a level, from the press of play to the popup that ends it.
#include <spdlog/spdlog.h>

#include "framework/popups/popup_manager.h"
#include "game/state/camera_rig/game_camera.h"
#include "game/state/game_manager.h"
#include "game/state/quest_ids.h"
#include "game/state/run.h"
#include "game/state/run_parts.h"
#include "platform/core/world.h"

namespace game {

namespace {
constexpr int kTreasureMultiplier = 120;
constexpr float kClearedPopupDelay = 3.0f;
constexpr float kFailedPopupDelay = 1.5f;
constexpr int kMoneyFlightItems = 1;
}  // namespace

// An empty optional equals no count, and a value left from an earlier scene load stops matching by
// itself.
bool GameManager::IsEndPopupDue() const { return endPopupLoad_ == world().sceneLoadCount(); }

void GameManager::ReloadForNextRun() {
  // Cleared before the load is asked for, so the answer is already false whenever the load count
  // moves.
  endPopupLoad_.reset();
  world().LoadScene(GAME_SCENE_ID);
}

void GameManager::StartGame() {
  endPopupLoad_.reset();
  if (RunSquad* squad = FindRunSquad(world())) squad->StartRun();
  SwapGameCamera("RunCamera");
}

void GameManager::SwapGameCamera(const std::string& name) {
  if (!m_GameCamera) m_GameCamera = world().FindObjectOfType<GameCamera>();
  if (m_GameCamera) m_GameCamera->SwapCamera(name);
}

void GameManager::PlayerReachFinish() {
  OnPlayerReachFinish.invoke();
  const int step = LevelStepInRange();
  // Steps 3 and 5 end here, with only the callback raised; the others go on to the rush and the
  // bonus lane.
  if (step != 1 && step != 2 && step != 4) return;
  if (RunSquad* squad = FindRunSquad(world())) squad->Rush();
  SwapGameCamera("BonusCamera");
  if (RunLevel* level = FindRunLevel(world())) level->ShowBonusLane();
}

std::pair<int, int> GameManager::TreasureRange(int level) {
  if (level < 10) return {1000, 2500};
  if (level < 25) return {2500, 5000};
  if (level < 50) return {5000, 10000};
  return {10000, 15000};
}

void GameManager::CollectTreasure() {
  IncreaseQuestProgress(quest::kTreasureCollected, 1);
  // 120 tenths is twelve times Income: with Income 20 the run earns 240.
  SetEarnedCoin(kTreasureMultiplier);
  SwapGameCamera("TreasureCamera");
  // The level is read into range first. Level 9 draws from 1000 to 2499, level 10 from 2500 to
  // 4999.
  const auto [low, high] = TreasureRange(LevelInRange());
  OnTreasureOpened.invoke(world().random().range(low, high));
}

void GameManager::LevelCleared() {
  stickmanNumb_ = StickmanLevel();
  if (RunLevel* level = FindRunLevel(world())) level->ShowConfettiEffect();
  IncreaseQuestProgress(quest::kLevelCleared, 1);
  // Clearing a bonus run only leaves bonus mode; the level and the difficulty stay. A normal clear
  // advances them now, before the delayed popup reads the step.
  if (levelMode_ != 0) levelMode_ = 0;
  else LevelUp();
  Invoke("ShowClearedPopup", kClearedPopupDelay);
}

void GameManager::LevelFailed() {
  stickmanNumb_ = StickmanLevel();
  run::PlaySound("lose");
  Invoke("ShowFailedPopup", kFailedPopupDelay);
}

void GameManager::CollectMoney(int numb) {
  // The old balance is kept because the bar is given both ends of the change; AddCoin gets false
  // so that it does not set the bar's text first.
  const int before = Coin();
  AddCoin(numb, false);
  if (CoinBar* bar = FindCoinBar(world())) bar->CollectFromBar(before, Coin(), kMoneyFlightItems);
  Vibrate();
}

void GameManager::ShowClearedPopup() {
  // LevelUp has already run after a normal clear, so step 1 here means that step 5 was just
  // cleared and the cycle wrapped.
  showEndPopup(LevelStepInRange() == 1 ? "pick_treasure" : "level_cleared", {earnedCoin_});
}

void GameManager::ShowFailedPopup() { showEndPopup("level_failed", {}); }

void GameManager::showEndPopup(const std::string& id, Quorvane::PopupData data) {
  // Recorded before the popup manager is looked for, so IsEndPopupDue turns true even when no
  // manager exists to show the popup.
  endPopupLoad_ = world().sceneLoadCount();
  if (Quorvane::PopupManager::Exists()) Quorvane::PopupManager::Instance()->Show(id, std::move(data));
  else spdlog::error("[PopupController] Popup with id {} does not exist", id);
}

}  // namespace game
