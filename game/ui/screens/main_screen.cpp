/*
 * Drives the home screen: Show writes the caption and starts the animations, Hide stops them, and
 * four button handlers lead to the run, the popups and the gun scene. Each handler first asks
 * acceptsPress, which combines the current screen with the interactable flag that Hide and the gun
 * button clear. Awake records the rest poses that every animation starts from, so it has to run
 * before the first Show. Click listeners are tied to OnEnable and OnDisable, apart from showing
 * and hiding.
 */
#include "game/ui/screens/main_screen.h"

#include <cstdint>
#include <string>

#include "framework/popups/popup_manager.h"
#include "framework/scene_loader/scene_loader.h"
#include "framework/screens/screen_layout_reflect.h"
#include "framework/screens/screen_manager.h"
#include "game/state/run.h"
#include "game/player/player_controller.h"
#include "game/state/game_manager.h"
#include "game/ui/screens/fitted_text.h"
#include "game/ui/screens/free_gift_button.h"
#include "game/ui/screens/stepper.h"
#include "game/ui/screens/upgrade_button.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace game {

namespace {
// An absolute anchored x, not an offset: the hand swings between its rest x and 180.
constexpr float kHandX = 180.0f;
constexpr float kHandSeconds = 1.0f;
constexpr glm::vec3 kBadgeTilt{0.0f, 0.0f, 15.0f};
constexpr float kBadgeTiltSeconds = 1.0f;
constexpr float kBadgeScale = 1.1f;
constexpr float kBadgeScaleSeconds = 0.5f;

// The listener captures a plain pointer to the screen, so it must be removed before the screen
// goes away; OnDisable does that with the returned handle. A button that is not set gives an empty
// handle.
engine::CallbackHandle listen(const engine::Ref<engine::Button>& button, MainScreen* screen,
                              void (MainScreen::*handler)()) {
  if (!button) return {};
  return button->onClick.add([screen, handler] { (screen->*handler)(); });
}

void unlisten(const engine::Ref<engine::Button>& button, engine::CallbackHandle handle) {
  if (button) button->onClick.remove(handle);
}
}  // namespace

void MainScreen::Reflect(engine::TypeBuilder<MainScreen>& t) {
  using C = MainScreen;
  reflectScreen(t);
  t.field("textLevel", &C::textLevel)
      .field("levelStepper", &C::levelStepper)
      .field("hand", &C::hand)
      .field("badgeGun", &C::badgeGun)
      .field("badgeQuest", &C::badgeQuest)
      .field("upgradeButtons", &C::upgradeButtons)
      .field("freeGiftButton", &C::freeGiftButton)
      .field("playButton", &C::playButton)
      .field("settingButton", &C::settingButton)
      .field("questButton", &C::questButton)
      .field("gunButton", &C::gunButton)
      .field("handTweenId", &C::handTweenId)
      .field("badgeGunTweenId1", &C::badgeGunTweenId1)
      .field("badgeGunTweenId2", &C::badgeGunTweenId2)
      .field("badgeQuestTweenId1", &C::badgeQuestTweenId1)
      .field("badgeQuestTweenId2", &C::badgeQuestTweenId2)
      .method("OnPlayButtonClicked", &C::OnPlayButtonClicked)
      .method("OnSettingButtonClicked", &C::OnSettingButtonClicked)
      .method("OnQuestButtonClicked", &C::OnQuestButtonClicked)
      .method("OnGunButtonClicked", &C::OnGunButtonClicked)
      .method("ShowBadgeGun", &C::ShowBadgeGun)
      .method("ShowBadgeQuest", &C::ShowBadgeQuest);
}

void MainScreen::Awake() {
  // The starting font size is kept because each caption is fitted from this value, not from
  // whatever size the text has at that moment.
  if (textLevel) captionFontSize = textLevel->fontSize;
  if (hand) handRest = hand->anchoredPosition();
  // Taken before any tween runs; read later, the pose could be a half-tilted, half-scaled one.
  if (badgeGun) gunBadgeRest = {badgeGun->transform().localRotation(), badgeGun->transform().localScale()};
  if (badgeQuest) questBadgeRest = {badgeQuest->transform().localRotation(), badgeQuest->transform().localScale()};
}

void MainScreen::OnEnable() {
  // Each handle is kept for its counterpart in OnDisable. Without that pairing, enabling the
  // screen again would add a second listener and one click would run the handler twice.
  playHandle = listen(playButton, this, &MainScreen::OnPlayButtonClicked);
  settingHandle = listen(settingButton, this, &MainScreen::OnSettingButtonClicked);
  questHandle = listen(questButton, this, &MainScreen::OnQuestButtonClicked);
  gunHandle = listen(gunButton, this, &MainScreen::OnGunButtonClicked);
}

void MainScreen::OnDisable() {
  unlisten(playButton, playHandle);
  unlisten(settingButton, settingHandle);
  unlisten(questButton, questHandle);
  unlisten(gunButton, gunHandle);
}

void MainScreen::Show(bool back, bool immediate) {
  ScreenLayout::Show(back, immediate);
  setLevelCaption();
  animateHand(true);
  ShowBadgeGun(true);
  ShowBadgeQuest(true);
  // The stepper, the upgrade buttons and the gift button run their own animations, so they are
  // started here and stopped by the matching calls in Hide.
  if (levelStepper) levelStepper->Setup();
  for (auto& upgrade : upgradeButtons)
    if (upgrade) upgrade->AnimateBadge(true);
  if (freeGiftButton) freeGiftButton->Show();
}

void MainScreen::Hide(bool back, bool immediate) {
  ScreenLayout::Hide(back, immediate);
  // An immediate hide has no transition to guard, so the input flag and the tweens are left as
  // they are. The next Show restarts the hand and the badges from their rest poses.
  if (immediate) return;
  // The leaving screen stays visible while it animates out, but takes no more presses.
  CG()->setInteractable(false);
  ShowBadgeQuest(false);
  animateHand(false);
  ShowBadgeGun(false);
  if (levelStepper) levelStepper->KillTween();
  for (auto& upgrade : upgradeButtons)
    if (upgrade) upgrade->AnimateBadge(false);
  if (freeGiftButton) freeGiftButton->Hide();
}

void MainScreen::OnPlayButtonClicked() {
  if (!acceptsPress()) return;
  // A run already in progress makes the press a no-op, so StartGame is not called a second time.
  if (PlayerController::Exists() && PlayerController::Instance()->GameRun) return;
  if (GameManager* gm = GameManager::Instance()) gm->StartGame();
  if (auto* screens = Quorvane::ScreenManager::Instance()) screens->Show("game");
}

void MainScreen::OnSettingButtonClicked() {
  if (!acceptsPress()) return;
  if (auto* popups = Quorvane::PopupManager::Instance()) popups->Show("settings");
  playClick();
}

void MainScreen::OnQuestButtonClicked() {
  if (!acceptsPress()) return;
  playClick();
  if (auto* popups = Quorvane::PopupManager::Instance()) popups->Show("daily_quest");
}

void MainScreen::OnGunButtonClicked() {
  if (!acceptsPress()) return;
  // The upgrade badges and the stepper are stopped here because this path leaves by loading a
  // scene and does not itself go through Hide.
  for (auto& upgrade : upgradeButtons)
    if (upgrade) upgrade->AnimateBadge(false);
  if (levelStepper) levelStepper->KillTween();
  playClick();
  auto* loader = Quorvane::SceneLoader::Instance();
  // Returning before the input is taken away keeps the screen usable when there is no loader.
  if (!loader) return;
  // The scene is on its way out: no second load, no purchase meanwhile.
  CG()->setInteractable(false);
  loader->LoadScene(GameManager::GUN_SCENE_ID);
}

void MainScreen::ShowBadgeGun(bool show) {
  if (!badgeGun) return;
  if (show) {
    animateBadge(*badgeGun, gunBadgeRest, gunBadgeTweens, badgeGunTweenId1, badgeGunTweenId2);
  } else {
    // This only ends the motion; the badge object stays active.
    stopBadge(gunBadgeTweens);
  }
}

void MainScreen::ShowBadgeQuest(bool show) {
  if (!badgeQuest) return;
  GameManager* gm = GameManager::Instance();
  // The claimed prize is tested before the show flag, so either call removes the badge once there
  // is nothing left to collect. Without a GameManager the prize counts as unclaimed.
  if (gm && gm->IsQuestPrizeClaimed()) {
    stopBadge(questBadgeTweens);
    badgeQuest->gameObject().SetActive(false);
    return;
  }
  if (show) {
    // An earlier call may have deactivated the object after a claim, so it is switched on again
    // before it is animated.
    badgeQuest->gameObject().SetActive(true);
    animateBadge(*badgeQuest, questBadgeRest, questBadgeTweens, badgeQuestTweenId1, badgeQuestTweenId2);
  } else {
    stopBadge(questBadgeTweens);
  }
}

// Without a ScreenManager the first test is skipped and the interactable flag alone decides.
bool MainScreen::acceptsPress() {
  auto* screens = Quorvane::ScreenManager::Instance();
  if (screens && screens->CurrentScreenId() != Id()) return false;
  return CG()->interactable();
}

void MainScreen::setLevelCaption() {
  if (!textLevel) return;
  // Any mode other than 0 shows the bonus caption and no number. In mode 0 the level counts from
  // 0, so a stored 0 reads "LEVEL 1".
  if (run::LevelMode() != 0) {
    SetFittedText(*textLevel, "LEVEL BONUS", captionFontSize);
    return;
  }
  // 64-bit: the largest stored level still reads one more.
  SetFittedText(*textLevel, "LEVEL " + std::to_string(std::int64_t(run::Level()) + 1), captionFontSize);
}

void MainScreen::animateHand(bool on) {
  // Stopping is handled before the tween engine is looked up, so it works without one.
  if (!on) {
    if (handTween.isActive()) handTween.kill();
    return;
  }
  auto* tweens = world().service<engine::TweenEngine>();
  if (!hand || !tweens) return;
  handTween.kill();
  // Going back to the rest position first keeps a repeated Show from taking a mid-slide point as
  // one end of the swing.
  hand->setAnchoredPosition(handRest);
  handTween = engine::tweens::anchorPos(*tweens, *hand, {kHandX, handRest.y}, kHandSeconds)
                  .ease(engine::Ease::Linear)
                  .loops(-1, engine::LoopType::Yoyo)
                  .id(handTweenId);
}

void MainScreen::animateBadge(engine::RectTransform& badge, const RestPose& rest, BadgeTweens& badgeTweens,
                              int rotationId, int scaleId) {
  auto* tweens = world().service<engine::TweenEngine>();
  if (!tweens) return;
  // The old tweens must end before the pose is reset, or they could go on writing to the same
  // transform alongside the new ones.
  stopBadge(badgeTweens);
  engine::Transform& t = badge.transform();
  t.setLocalRotation(rest.rotation);
  t.setLocalScale(rest.scale);
  // Rotation and scale run as separate endless tweens with different periods: the tilt takes 2
  // seconds there and back, the pulse 1, so the badge pulses twice per tilt cycle.
  badgeTweens.rotation = engine::tweens::localRotate(*tweens, t, kBadgeTilt, kBadgeTiltSeconds)
                             .loops(-1, engine::LoopType::Yoyo)
                             .id(rotationId);
  badgeTweens.scale = engine::tweens::scale(*tweens, t, kBadgeScale, kBadgeScaleSeconds)
                          .loops(-1, engine::LoopType::Yoyo)
                          .id(scaleId);
}

// Works on the stored handles rather than the tween ids, so stopping one badge leaves the other
// moving. Calling it with nothing running is harmless, as inactive handles are skipped.
void MainScreen::stopBadge(BadgeTweens& badgeTweens) {
  if (badgeTweens.rotation.isActive()) badgeTweens.rotation.kill();
  if (badgeTweens.scale.isActive()) badgeTweens.scale.kill();
}

void MainScreen::playClick() {
  run::PlaySound("click");
}

}  // namespace game
