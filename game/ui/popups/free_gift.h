#pragma once
// FreeGift, popup "free_gifts": opened by the free-gift button with [gift amount, the button's gift
// picture rectangle] and a closed-callback. The gift picture flies from the button into the panel,
// the amount counts up ("+…"), and the player claims double at once (the double-claim button
// grows in at 3 s) or, from 6.5 s, continues with the single amount. One claim per show: the
// coins are written, fly into the currency bar, and the popup hides itself (Hide(false)).
#include "framework/popups/popup.h"
#include "platform/core/routine.h"
#include "platform/tween/tween.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class FreeGift : public Quorvane::Popup {
 public:
  static constexpr const char* TypeName = "FreeGift";
  static void Reflect(engine::TypeBuilder<FreeGift>& t);

  // Resets the panel and listens to its two buttons.
  void Initialize() override;
  void OnShowing(const Quorvane::PopupData& inData) override;
  void OnHiding() override;
  void OnDoubleClaimButtonClicked();
  void OnContinueButtonClicked();

  engine::Ref<engine::RectTransform> itemParent;
  engine::Ref<engine::UiImage> imgItem;
  engine::Ref<engine::UiImage> imgShine;
  engine::Ref<engine::CanvasGroup> cgTitle;
  engine::Ref<engine::CanvasGroup> cgAmount;
  engine::Ref<engine::Button> btnClaimDouble;
  engine::Ref<engine::Button> btnContinue;
  engine::Ref<engine::Text> textReward;
  engine::Ref<engine::Text> textDoubleReward;
  engine::Ref<engine::RectTransform> rectItemRef1;
  engine::Ref<engine::RectTransform> rectItemRef2;
  int rewardAmount = 0;
  engine::Ref<engine::RectTransform> rectRewardRef;
  bool canShowContinueButton = false;

 private:
  void ResetUI();
  void AnimateItem();
  void GiveReward(bool multiply);
  void ShowContinueButton();
  engine::Routine LerpAmount(float endValue, float duration);
  void setButtonsInteractable(bool on);
  engine::CanvasGroup* continueGroup() const;

  engine::Sequence rewardSeq;
  engine::RoutineHandle countUp_;
  bool claimed_ = false;
};

}  // namespace game
