#pragma once
// LevelCleared, popup "level_cleared": the reward of a won run. Input: [earned coins (int)]. It
// shows the calculation "income X multiplier", counts the reward up, then starts the prize meter and
// grows the multiplied claim; four seconds after that a plain continue fades in. A claim pays the
// reward (multiplied by the meter's factor, or plain), writes the balance to the store before the
// coins fly into the currency bar, and then either offers the lowest locked gun ("weapon_offer", on
// every fourth cleared level) or reloads the game scene for the next level. Only the first of the
// two claims counts, even when both buttons are hit in one frame.
#include "framework/popups/popup.h"
#include "platform/core/callback_list.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class PrizeMeter;

class LevelCleared : public Quorvane::Popup {
 public:
  static constexpr const char* TypeName = "LevelCleared";
  static void Reflect(engine::TypeBuilder<LevelCleared>& t);

  // Every how many cleared levels a locked gun is offered.
  static constexpr int kWeaponOfferEvery = 4;
  // Whether clearing up to stored level `level` offers a gun (4, 8, 12, …).
  static bool IsWeaponOfferLevel(int level) { return level >= kWeaponOfferEvery && level % kWeaponOfferEvery == 0; }

  void Initialize() override;
  void OnShowing(const Quorvane::PopupData& inData) override;
  void OnHiding() override;
  void OnDestroy() override;

  void OnMultipleClaimButtonClicked();
  void OnContinueButtonClicked();
  // The multiplied reward on the claim button (the meter's listener).
  void SetTextRewardMulti(int multiplier);

  engine::Ref<PrizeMeter> prizeMeter;
  engine::Ref<engine::RectTransform> rectIncome;
  engine::Ref<engine::CanvasGroup> cgCalculation;
  engine::Ref<engine::Text> textCalculation;
  engine::Ref<engine::Text> textReward;
  engine::Ref<engine::Text> textRewardMulti;
  engine::Ref<engine::RectTransform> rectCurrency1;
  engine::Ref<engine::RectTransform> rectCurrency2;
  engine::Ref<engine::Button> buttonMultipleClaim;
  engine::Ref<engine::Button> buttonContinue;
  int rewardAmount = 0;
  engine::Ref<engine::CanvasGroup> cgContinueButton;
  bool canShowContinueButton = false;

 private:
  void ResetUI();
  void AnimateUI();
  void StartMeter();
  // True for the first claim of a show; later ones (the other button, the same frame) are dropped.
  bool TakeClaim();
  void GiveReward(bool multiply);
  void Continue();
  void ShowContinueButton();
  engine::Routine LerpValue(float endValue, float duration);
  void listenToButtons(bool listen);

  bool claimed_ = false;
  engine::CallbackHandle multipleClaimListener_;
  engine::CallbackHandle continueListener_;
  engine::CallbackHandle meterListener_;
};

}  // namespace game
