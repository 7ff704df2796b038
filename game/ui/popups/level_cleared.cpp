/*
 * Presents the reward of a won run and turns one of two claims into a payment. OnShowing takes the
 * amount and resets the panel, then AnimateUI plays the calculation, the count-up and the entry of
 * the meter in one sequence. That sequence ends by starting the meter and scheduling
 * ShowContinueButton. Either button goes through TakeClaim, which closes the show to further
 * claims, and then GiveReward, whose payout callback schedules Continue. claimed_ and
 * canShowContinueButton carry the state between these delayed steps, so OnShowing sets both before
 * any of them can run.
 */
#include "game/state/run.h"
#include "game/ui/popups/level_cleared.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "framework/popups/popup_manager.h"
#include "framework/popups/popup_reflect.h"
#include "game/state/decimal_text.h"
#include "game/state/game_manager.h"
#include "game/state/saturating.h"
#include "game/ui/popups/popup_input.h"
#include "game/ui/popups/prize_meter.h"
#include "game/ui/screens/reward_payout.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

namespace {
constexpr int kDecimals = 2;
constexpr float kCalculationFadeIn = 0.25f;
constexpr float kCountUpSeconds = 1.0f;
// The 1 s count-up starts together with this pause, so the finished sum stays readable for about
// another second before the calculation fades.
constexpr float kCalculationPause = 2.0f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kMeterFadeIn = 0.5f;
constexpr float kContinueButtonDelay = 4.0f;
constexpr float kContinueButtonFadeIn = 1.0f;
constexpr float kAutoContinueDelay = 0.25f;
constexpr float kIncomeStartY = -100.0f;
constexpr float kIncomeStartScale = 1.4f;
}  // namespace

void LevelCleared::Reflect(engine::TypeBuilder<LevelCleared>& t) {
  using L = LevelCleared;
  reflectPopup(t);
  t.field("prizeMeter", &L::prizeMeter)
      .field("rectIncome", &L::rectIncome)
      .field("cgCalculation", &L::cgCalculation)
      .field("textCalculation", &L::textCalculation)
      .field("textReward", &L::textReward)
      .field("textRewardMulti", &L::textRewardMulti)
      .field("rectCurrency1", &L::rectCurrency1)
      .field("rectCurrency2", &L::rectCurrency2)
      .field("buttonMultipleClaim", &L::buttonMultipleClaim)
      .field("buttonContinue", &L::buttonContinue)
      .state("rewardAmount", &L::rewardAmount)
      .state("canShowContinueButton", &L::canShowContinueButton)
      .state("claimed", &L::claimed_)
      .method("OnMultipleClaimButtonClicked", &L::OnMultipleClaimButtonClicked)
      .method("OnContinueButtonClicked", &L::OnContinueButtonClicked)
      .method("SetTextRewardMulti", &L::SetTextRewardMulti)
      .method("Continue", &L::Continue)
      .method("ShowContinueButton", &L::ShowContinueButton);
}

void LevelCleared::Initialize() {
  Popup::Initialize();
  // Looked up here rather than reflected as a field; ResetUI and ShowContinueButton skip the
  // button's fade and input group when it is null.
  if (buttonContinue) cgContinueButton = buttonContinue->gameObject().GetComponent<engine::CanvasGroup>();
  listenToButtons(true);
}

void LevelCleared::OnDestroy() { listenToButtons(false); }

// Adds or removes all three listeners in one place. The handles stored when adding are what the
// removal needs, and the lambdas hold a plain this, so OnDestroy has to take them off again.
void LevelCleared::listenToButtons(bool listen) {
  if (buttonMultipleClaim) {
    if (listen) multipleClaimListener_ = buttonMultipleClaim->onClick.add([this] { OnMultipleClaimButtonClicked(); });
    else buttonMultipleClaim->onClick.remove(multipleClaimListener_);
  }
  if (buttonContinue) {
    if (listen) continueListener_ = buttonContinue->onClick.add([this] { OnContinueButtonClicked(); });
    else buttonContinue->onClick.remove(continueListener_);
  }
  if (prizeMeter) {
    if (listen) meterListener_ = prizeMeter->onValueChange.add([this](int factor) { SetTextRewardMulti(factor); });
    else prizeMeter->onValueChange.remove(meterListener_);
  }
}

void LevelCleared::OnShowing(const Quorvane::PopupData& inData) {
  const std::optional<int> reward = popup_input::Int(inData, 0, TypeName);
  // Refused before anything is reset, so bad input leaves the amount and the claim state as they
  // were.
  if (!reward) return popup_input::RefuseShow(*this);
  ResetUI();
  canShowContinueButton = true;
  claimed_ = false;
  rewardAmount = *reward;
  if (textReward) textReward->setText("0");
  if (textCalculation && GameManager::Exists()) {
    const GameManager& gm = *GameManager::Instance();
    textCalculation->setText(fmt::format("{0} X {1}", gm.Income(), gm.IncomeMultiplier()));
  }
  // The claim button shows what a tap pays from its first frame on, before the arrow has moved.
  if (prizeMeter) SetTextRewardMulti(prizeMeter->ClaimFactor());
  AnimateUI();
}

void LevelCleared::OnHiding() {
  Popup::OnHiding();
  ResetUI();
}

// Widening before the multiplication keeps a large product exact until the float conversion:
// 1,500,000,000 * 2 = 3,000,000,000 does not fit a 32-bit int.
void LevelCleared::SetTextRewardMulti(int multiplier) {
  if (textRewardMulti)
    textRewardMulti->setText(DecimalText(float(std::int64_t(rewardAmount) * multiplier), kDecimals));
}

void LevelCleared::ResetUI() {
  if (buttonContinue) buttonContinue->setInteractable(true);
  if (cgContinueButton) {
    cgContinueButton->setInteractable(false);
    cgContinueButton->setAlpha(0.0f);
  }
  if (cgCalculation) cgCalculation->setAlpha(0.0f);
  if (buttonMultipleClaim) buttonMultipleClaim->transform().setLocalScale(glm::vec3(0.0f));
  if (rectIncome) {
    // AnimateUI starts from this pose: the income line sits 100 units low at 1.4 times its size,
    // then rises to 0 and shrinks to 1.
    rectIncome->setAnchoredPosition({0.0f, kIncomeStartY});
    rectIncome->transform().setLocalScale(glm::vec3(kIncomeStartScale));
  }
  if (prizeMeter)
    if (auto* group = prizeMeter->gameObject().GetComponent<engine::CanvasGroup>()) group->setAlpha(0.0f);
}

void LevelCleared::AnimateUI() {
  engine::TweenEngine* tweens = world().service<engine::TweenEngine>();
  engine::CanvasGroup* meterGroup = prizeMeter ? prizeMeter->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
  if (!tweens || !cgCalculation || !rectIncome || !meterGroup || !buttonMultipleClaim) {
    // A panel without its parts (or a world without tweens) skips straight to the claim.
    StartMeter();
    Invoke("ShowContinueButton", kContinueButtonDelay);
    return;
  }
  namespace tw = engine::tweens;
  // An append waits for the steps before it, while a join runs beside the last one. The
  // calculation is visible at 0.25 s, starts to fade at 2.25 s and is gone at 2.75 s; the meter
  // and claim button are in at 3.25 s. The continue button follows 4 s later, at about 7.25 s.
  engine::Sequence seq = tweens->sequence();
  seq.append(tw::fade(*tweens, *cgCalculation, 1.0f, kCalculationFadeIn))
      .appendCallback([this] { StartRoutine(LerpValue(float(rewardAmount), kCountUpSeconds)); })
      .appendInterval(kCalculationPause)
      .append(tw::fade(*tweens, *cgCalculation, 0.0f, kSettleSeconds))
      .join(tw::anchorPos(*tweens, *rectIncome, {rectIncome->anchoredPosition().x, 0.0f}, kSettleSeconds))
      .join(tw::scale(*tweens, rectIncome->transform(), 1.0f, kSettleSeconds))
      .append(tw::fade(*tweens, *meterGroup, 1.0f, kMeterFadeIn))
      .join(tw::scale(*tweens, buttonMultipleClaim->transform(), 1.0f, kMeterFadeIn))
      .appendCallback([this] { StartMeter(); })
      .appendCallback([this] { Invoke("ShowContinueButton", kContinueButtonDelay); });
  // The callbacks above use a plain this, so the sequence is tied to this popup's id.
  seq.link(id());
}

void LevelCleared::StartMeter() {
  // The claim button is already growing in before this runs, so an early tap may have claimed; the
  // meter must then stay still.
  if (prizeMeter && !claimed_) prizeMeter->isActive = true;
}

// Counts up by elapsed time, one text per frame, so the speed does not depend on the frame rate.
// With an end value of 125 and 1 s, the text at 0.5 s is 62.5 cut to 62.
engine::Routine LevelCleared::LerpValue(float endValue, float duration) {
  const float start = 0.0f;
  float elapsed = 0.0f;
  while (elapsed < duration) {
    const float progress = std::clamp(elapsed / duration, 0.0f, 1.0f);
    if (textReward) textReward->setText("+" + DecimalText(std::trunc(start + (endValue - start) * progress), kDecimals));
    elapsed += world().time().deltaTime();
    co_await engine::NextFrame{};
  }
  // The loop stops short of the end value, so the exact sum is written here; a duration of zero
  // comes straight to this line.
  if (textReward) textReward->setText("+" + DecimalText(endValue, kDecimals));
}

void LevelCleared::ShowContinueButton() {
  // The multiplied claim clears the flag, which keeps an already scheduled call from bringing in a
  // button that is no longer wanted.
  if (!canShowContinueButton || !cgContinueButton) return;
  // Input opens before the fade, so the button can be pressed while it is still appearing.
  cgContinueButton->setInteractable(true);
  if (engine::TweenEngine* tweens = world().service<engine::TweenEngine>())
    engine::tweens::fade(*tweens, *cgContinueButton, 1.0f, kContinueButtonFadeIn);
  else cgContinueButton->setAlpha(1.0f);
}

bool LevelCleared::TakeClaim() {
  if (claimed_ || !isShowing) return false;
  // Set ahead of everything else, so a click on the other button in the same frame is turned away
  // above.
  claimed_ = true;
  if (buttonMultipleClaim) buttonMultipleClaim->setInteractable(false);
  if (buttonContinue) buttonContinue->setInteractable(false);
  run::PlaySound("click");
  if (prizeMeter) prizeMeter->isActive = false;
  return true;
}

void LevelCleared::OnMultipleClaimButtonClicked() {
  // Checked here as well as in TakeClaim, so that a rejected click does not change
  // canShowContinueButton.
  if (claimed_ || !isShowing) return;
  canShowContinueButton = false;
  if (TakeClaim()) GiveReward(true);
}

void LevelCleared::OnContinueButtonClicked() {
  if (TakeClaim()) GiveReward(false);
}

// Must run once per show, because the multiplied branch overwrites rewardAmount: 50 at factor 3
// becomes 150, and a second pass would multiply the 150. TakeClaim guarantees this, and it also
// stops the meter before the factor is read.
void LevelCleared::GiveReward(bool multiply) {
  if (multiply) {
    const int factor = prizeMeter ? prizeMeter->ClaimFactor() : PrizeMeter::kLowestFactor;
    rewardAmount = saturatingAdd(0, std::int64_t(rewardAmount) * factor);
  }
  // The popup may be gone when the payout reports back, hence the checked reference instead of
  // this.
  PayReward(world(), rewardAmount, multiply ? rectCurrency2 : rectCurrency1, [self = engine::Ref<LevelCleared>(this)] {
    if (self) self->Invoke("Continue", kAutoContinueDelay);
  });
}

void LevelCleared::Continue() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  int gunIndex = 0;
  const GunInfo* gun = nullptr;
  // The gun lookup uses the skin index plus one: index 2 asks for gun id 3. The popup below still
  // receives the index itself.
  if (IsWeaponOfferLevel(gm->Level()) && gm->GetUnlockedSkin(gunIndex)) gun = gm->GetGunInfoById(gunIndex + 1);
  if (gun && Quorvane::PopupManager::Exists()) {
    Hide(false);
    Quorvane::PopupManager::Instance()->Show("weapon_offer", {gunIndex, gun->Name(), gun->Damage()});
    return;
  }
  // Reached when the level brings no offer, no locked gun is found or there is no popup manager,
  // so the run goes on in each of these cases.
  gm->ReloadForNextRun();
}

}  // namespace game
