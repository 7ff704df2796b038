/*
 * Presents a free gift and pays it out once, single or doubled. OnShowing takes the amount and the
 * rectangle the picture flies from, then AnimateItem builds one tween sequence that moves the
 * picture, reveals the texts and the double button, and schedules the continue button. Either
 * button leads to GiveReward, which locks both, pays the coins and hides the popup when the payout
 * reports back. ResetUI brings everything to the starting look, at initialisation and after each
 * hide, so a show relies on the reset before it.
 */
#include "game/state/run.h"
#include "game/ui/popups/free_gift.h"

#include <algorithm>
#include <cmath>

#include "framework/popups/popup_reflect.h"
#include "game/state/decimal_text.h"
#include "game/ui/popups/popup_input.h"
#include "game/ui/screens/reward_payout.h"
#include "game/ui/screens/free_gift_button.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_queries.h"
#include "platform/ui/ui_screen.h"
#include "platform/ui/ui_tweens.h"

namespace game {

namespace {
constexpr const char* kTag = "FreeGift";
constexpr int kAmountDecimals = 2;
// Seconds between the end of the reveal sequence and the continue button.
constexpr float kContinueDelay = 3.0f;
constexpr float kContinueFade = 1.0f;
constexpr float kShineReset = 0.1f;
constexpr float kJumpPower = 50.0f;

// The rectangle's corners on the screen, in pixels (lower-left, upper-right), when laid out.
std::optional<std::pair<glm::vec2, glm::vec2>> screenCorners(const engine::RectTransform& rect) {
  // Either conversion can fail, and one missing corner makes the whole result empty.
  const auto a = engine::localPointToScreenPoint(rect, rect.rect().min());
  const auto b = engine::localPointToScreenPoint(rect, rect.rect().max());
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}
}  // namespace

void FreeGift::Reflect(engine::TypeBuilder<FreeGift>& t) {
  using F = FreeGift;
  reflectPopup(t);
  t.field("itemParent", &F::itemParent)
      .field("imgItem", &F::imgItem)
      .field("imgShine", &F::imgShine)
      .field("cgTitle", &F::cgTitle)
      .field("cgAmount", &F::cgAmount)
      .field("btnClaimDouble", &F::btnClaimDouble)
      .field("btnContinue", &F::btnContinue)
      .field("textReward", &F::textReward)
      .field("textDoubleReward", &F::textDoubleReward)
      .field("rectItemRef1", &F::rectItemRef1)
      .field("rectItemRef2", &F::rectItemRef2)
      .state("rewardAmount", &F::rewardAmount)
      .state("canShowContinueButton", &F::canShowContinueButton)
      .method("OnDoubleClaimButtonClicked", &F::OnDoubleClaimButtonClicked)
      .method("OnContinueButtonClicked", &F::OnContinueButtonClicked)
      .method("ShowContinueButton", &F::ShowContinueButton);
}

void FreeGift::Initialize() {
  Popup::Initialize();
  if (btnClaimDouble) btnClaimDouble->onClick.add([this] { OnDoubleClaimButtonClicked(); });
  if (btnContinue) btnContinue->onClick.add([this] { OnContinueButtonClicked(); });
  ResetUI();
}

void FreeGift::OnShowing(const Quorvane::PopupData& inData) {
  const std::optional<int> amount = popup_input::Int(inData, 0, kTag);
  // The rectangle is read only once the amount was, and without both the show is refused before
  // any state changes.
  engine::RectTransform* from = amount ? popup_input::Rect(inData, 1, kTag) : nullptr;
  if (!amount || !from) {
    popup_input::RefuseShow(*this);
    return;
  }
  rewardAmount = *amount;
  rectRewardRef = from;
  // Cleared on each show, since the popup object is used again and GiveReward leaves it set.
  claimed_ = false;
  if (textDoubleReward) textDoubleReward->setText(DecimalText(2.0f * float(rewardAmount), kAmountDecimals));
  canShowContinueButton = true;
  AnimateItem();
}

void FreeGift::OnHiding() {
  Popup::OnHiding();
  ResetUI();
}

void FreeGift::ResetUI() {
  // The sequence, the delayed call and the count-up are stopped before the values are reset, as
  // any of them could otherwise write to the hidden popup or bring the continue button into the
  // next show.
  if (rewardSeq) rewardSeq.kill();
  CancelInvoke("ShowContinueButton");
  if (countUp_) StopRoutine(countUp_);
  countUp_ = {};
  setButtonsInteractable(true);
  if (textReward) textReward->setText("+0");
  if (cgAmount) cgAmount->setAlpha(0);
  if (cgTitle) cgTitle->setAlpha(0);
  engine::TweenEngine* tweens = world().service<engine::TweenEngine>();
  if (imgShine) {
    if (tweens) engine::tweens::fade(*tweens, *imgShine, 0.0f, kShineReset);
    else imgShine->setAlpha(0);
  }
  // Scaled to nothing here; the sequence in AnimateItem grows it back.
  if (btnClaimDouble) btnClaimDouble->transform().setLocalScale(glm::vec3(0.0f));
  if (engine::CanvasGroup* group = continueGroup()) {
    group->setAlpha(0);
    // Fading alone does not stop clicks, so the invisible button is switched off through its
    // group. The button's own flag was turned on above and is separate from this one.
    group->setInteractable(false);
  }
}

// The popup's gift picture starts over the button's picture, at its place and on-screen size, and
// comes to rest at the centre of itemParent at its own size.
void FreeGift::AnimateItem() {
  engine::TweenEngine* tweens = world().service<engine::TweenEngine>();
  engine::RectTransform* item = imgItem ? imgItem->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!tweens || !item || !itemParent) return;
  item->transform().setParent(&itemParent->transform(), false);
  // With anchors and pivot in the middle, anchored position zero is the centre of itemParent,
  // which is where the jump ends.
  item->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  item->setPivot({0.5f, 0.5f});
  item->setAnchoredPosition({0, 0});
  item->transform().setLocalScale(glm::vec3(1.0f));
  // The popup was hidden until now: lay its canvas out before measuring where things are.
  if (engine::Canvas* canvas = engine::rootCanvasOf(gameObject())) canvas->updateLayout(engine::screenSizeOf(world()));
  const auto ref = rectRewardRef ? screenCorners(*rectRewardRef) : std::nullopt;
  const auto parent = screenCorners(*itemParent);
  const auto centre = ref ? engine::screenPointToLocalPoint(*itemParent, (ref->first + ref->second) * 0.5f) : std::nullopt;
  const engine::UiRect area = itemParent->rect();
  // Screen pixels for one unit of itemParent: 800 pixels across 400 units gives 2. It stays 0 when
  // the parent cannot be measured, and the placement below is skipped.
  const float pixelsPerUnit = parent && area.size().x > 0 ? std::abs(parent->second.x - parent->first.x) / area.size().x : 0;
  // If a measurement is missing, the picture keeps the centre position and full size set above.
  if (ref && centre && pixelsPerUnit > 0 && item->sizeDelta().x > 0) {
    // A source 100 pixels wide and a picture 200 units wide at 2 pixels per unit give 100 / 400 =
    // 0.25.
    const float scale = std::abs(ref->second.x - ref->first.x) / (item->sizeDelta().x * pixelsPerUnit);
    // `centre` is measured from the parent's pivot, but the anchored position from the middle of
    // its rectangle, so that middle is subtracted.
    item->setAnchoredPosition(*centre - (area.min() + area.size() * 0.5f));
    item->transform().setLocalScale(glm::vec3(scale, scale, 1.0f));
  }

  const engine::TweenTarget itemTarget{item, item->gameObject().id()};
  rewardSeq = tweens->sequence();
  // After a short wait the jump, the growth to full size and the shine run together; the title
  // likewise runs beside the amount, when both are set.
  rewardSeq.appendInterval(0.5f)
      .append(tweens->jump(itemTarget, engine::ui_properties::kAnchoredPosition, glm::vec3(0.0f), kJumpPower, 1, 0.5f)
                  .ease(engine::Ease::InOutQuart))
      .join(engine::tweens::scale(*tweens, item->transform(), glm::vec3(1.0f), 0.5f).ease(engine::Ease::InOutQuart));
  if (imgShine) rewardSeq.join(engine::tweens::fade(*tweens, *imgShine, 1.0f, 1.0f));
  if (cgAmount)
    rewardSeq.append(engine::tweens::fade(*tweens, *cgAmount, 1.0f, 0.5f).onComplete([self = engine::Ref<FreeGift>(this)] {
      if (self && self->isActiveAndEnabled()) self->countUp_ = self->StartRoutine(self->LerpAmount(float(self->rewardAmount), 1.0f));
    }));
  if (cgTitle) rewardSeq.join(engine::tweens::fade(*tweens, *cgTitle, 1.0f, 1.0f));
  rewardSeq.appendInterval(0.5f);
  if (btnClaimDouble)
    rewardSeq.append(engine::tweens::scale(*tweens, btnClaimDouble->transform(), glm::vec3(1.0f), 0.5f).ease(engine::Ease::OutBack));
  rewardSeq.onComplete([self = engine::Ref<FreeGift>(this)] {
    if (self) self->Invoke("ShowContinueButton", kContinueDelay);
  });
}

engine::Routine FreeGift::LerpAmount(float endValue, float duration) {
  float elapsed = 0;
  while (elapsed < duration) {
    // Whole numbers only while counting: for 50, a third of the way through shows 16.
    const float shown = std::trunc(endValue * std::clamp(elapsed / duration, 0.0f, 1.0f));
    if (textReward) textReward->setText("+" + DecimalText(shown, kAmountDecimals));
    elapsed += world().time().deltaTime();
    co_await engine::NextFrame{};
  }
  // Sets the exact amount, which the loop never reaches because its fraction stays below 1.
  if (textReward) textReward->setText("+" + DecimalText(endValue, kAmountDecimals));
  // The routine is ending, so ResetUI must not find a handle to it.
  countUp_ = {};
}

void FreeGift::ShowContinueButton() {
  // The delayed call may still arrive after the double claim, which clears this flag to keep the
  // button hidden.
  if (!canShowContinueButton) return;
  engine::CanvasGroup* group = continueGroup();
  if (!group) return;
  // Clickable from the start of the fade, not from its end.
  group->setInteractable(true);
  if (engine::TweenEngine* tweens = world().service<engine::TweenEngine>())
    engine::tweens::fade(*tweens, *group, 1.0f, kContinueFade);
  else
    group->setAlpha(1);
}

void FreeGift::OnDoubleClaimButtonClicked() {
  // One claim per show: claimed_ is shared by both buttons, so the first click shuts out the
  // other.
  if (claimed_ || !isShowing) return;
  canShowContinueButton = false;
  GiveReward(true);
}

void FreeGift::OnContinueButtonClicked() {
  if (claimed_ || !isShowing) return;
  GiveReward(false);
}

void FreeGift::GiveReward(bool multiply) {
  // Set before anything else, so no further click can start a second payout.
  claimed_ = true;
  setButtonsInteractable(false);
  run::PlaySound("click");
  // Doubled in place, so a gift of 50 pays 100; the next show sets the amount afresh.
  if (multiply) rewardAmount *= 2;
  // The gift is used up with its payout, not only when the popup closes: a game closed while the
  // coins fly neither loses them nor finds the same gift due again.
  if (FreeGiftButton* button = world().FindObjectOfType<FreeGiftButton>(true)) button->ResetNextRewardTime();
  // The rectangle passed along depends on which button was used. The popup stays open until the
  // payout calls back, and the Ref covers its being destroyed before then.
  PayReward(world(), rewardAmount, multiply ? rectItemRef2 : rectItemRef1, [self = engine::Ref<FreeGift>(this)] {
    if (self) self->Hide(false);
  });
}

void FreeGift::setButtonsInteractable(bool on) {
  if (btnClaimDouble) btnClaimDouble->setInteractable(on);
  if (btnContinue) btnContinue->setInteractable(on);
}

// The group sits on the button's own object; null when the button or the group is absent, which
// the callers check.
engine::CanvasGroup* FreeGift::continueGroup() const {
  return btnContinue ? btnContinue->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace game
