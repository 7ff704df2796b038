/*
 * Drives the run's HUD from GameManager's events and turns an opened treasure into a cleared
 * level. Show fills the caption and squad count and starts the run's progress bar; reaching the
 * finish swaps that bar for the treasure's. The treasure event then leads through SetupReward, a
 * delay and GiveReward to the payout, whose completion reports the level cleared. Listeners live
 * from OnEnable to OnDisable, with listening_ keeping the two in balance.
 */
#include "game/ui/screens/game_screen.h"

#include <cstdint>
#include <string>

#include "framework/screens/screen_layout_reflect.h"
#include "game/state/game_manager.h"
#include "game/ui/screens/progress_bar_level.h"
#include "game/ui/screens/reward_payout.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace game {

namespace {
constexpr float kCounterSlideDuration = 0.25f;
constexpr float kRewardDelay = 1.5f;
}  // namespace

void GameScreen::Reflect(engine::TypeBuilder<GameScreen>& t) {
  using G = GameScreen;
  reflectScreen(t);
  t.field("textLevel", &G::textLevel)
      .field("textStickmanNumb", &G::textStickmanNumb)
      .field("stickmanCounter", &G::stickmanCounter)
      .field("levelProgress", &G::levelProgress)
      .field("treasureProgress", &G::treasureProgress)
      .state("rewardAmount", &G::rewardAmount)
      .method("OnStickmanNumbChange", &G::OnStickmanNumbChange)
      .method("OnPlayerReachFinish", &G::OnPlayerReachFinish)
      .method("SetupReward", &G::SetupReward)
      .method("GiveReward", &G::GiveReward);
}

void GameScreen::OnEnable() {
  GameManager* gm = GameManager::Instance();
  // A second enable must not add the listeners twice. With no manager listening_ stays false, so a
  // later enable tries again.
  if (!gm || listening_) return;
  treasureOpened_ = gm->OnTreasureOpened.add([this](int amount) { SetupReward(amount); });
  reachedFinish_ = gm->OnPlayerReachFinish.add([this] { OnPlayerReachFinish(); });
  squadChanged_ = gm->OnStickmanNumbChange.add([this](int numb) { OnStickmanNumbChange(numb); });
  listening_ = true;
}

// GameManager outlives the scene; at the application's end it may already be gone.
void GameScreen::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  if (!GameManager::Exists()) return;
  GameManager* gm = GameManager::Instance();
  gm->OnTreasureOpened.remove(treasureOpened_);
  gm->OnPlayerReachFinish.remove(reachedFinish_);
  gm->OnStickmanNumbChange.remove(squadChanged_);
}

void GameScreen::Initialize() {
  ScreenLayout::Initialize();
  moveCounter(kCounterHiddenX);
}

void GameScreen::Show(bool back, bool immediate) {
  ScreenLayout::Show(back, immediate);
  showLevelCaption();
  if (levelProgress) levelProgress->Activate();
  // The listener only hears later changes, so the current count is fetched once here.
  if (GameManager* gm = GameManager::Instance()) OnStickmanNumbChange(gm->StickmanNumb());
  moveCounter(kCounterShownX);
}

void GameScreen::Hide(bool back, bool immediate) {
  ScreenLayout::Hide(back, immediate);
  moveCounter(kCounterHiddenX);
}

void GameScreen::OnStickmanNumbChange(int numb) {
  if (textStickmanNumb) textStickmanNumb->setText(std::to_string(numb));
}

void GameScreen::OnPlayerReachFinish() {
  if (levelProgress) levelProgress->Deactivate();
  if (treasureProgress) treasureProgress->Activate();
  const GameManager* gm = GameManager::Instance();
  const int step = gm ? gm->LevelStep() : 0;
  if (step == 3 || step == 5) moveCounter(kCounterHiddenX);
}

void GameScreen::SetupReward(int amount) {
  rewardAmount = amount;
  // The name must match the method registered in Reflect. The call carries no argument, so the
  // amount waits in rewardAmount.
  Invoke("GiveReward", kRewardDelay);
}

void GameScreen::GiveReward() {
  // The manager is looked up again on completion, as it may be gone by the time the coins have
  // landed.
  PayReward(world(), rewardAmount, nullptr, [] {
    if (GameManager* flow = GameManager::Instance()) flow->LevelCleared();
  });
}

void GameScreen::showLevelCaption() {
  const GameManager* gm = GameManager::Instance();
  if (!textLevel || !gm) return;
  // Levels count from 0, so level 0 reads "LEVEL 1". The 64-bit sum keeps the + 1 from overflowing
  // at the integer limit.
  if (gm->LevelMode() != 0) textLevel->setText("LEVEL BONUS");
  else textLevel->setText("LEVEL " + std::to_string(std::int64_t(gm->Level()) + 1));
}

void GameScreen::moveCounter(float x) {
  engine::TweenEngine* tweens = world().service<engine::TweenEngine>();
  if (!stickmanCounter) return;
  const glm::vec2 to{x, stickmanCounter->anchoredPosition().y};
  if (!tweens) {
    stickmanCounter->setAnchoredPosition(to);
    return;
  }
  // A slide still running toward the other side would fight the new one, as when Hide closely
  // follows Show.
  tweens->killTarget(stickmanCounter->gameObject().id());
  engine::tweens::anchorPos(*tweens, *stickmanCounter, to, kCounterSlideDuration);
}

}  // namespace game
