/*
 * Plays a chest through one round. Setup resets the chest, draws the amount and starts a grow
 * tween, whose completion starts the wiggle routine. Open ends whichever of the two is running,
 * tells listeners and hands the amount to PayReward, which gets RewardArrived as its callback;
 * that swaps the chest for the amount label. The flag opened_ links the steps: it turns a second
 * Open away and keeps the wiggle from starting, until Setup clears it for a new round.
 */
#include "game/state/run.h"
#include "game/ui/popups/treasure_item.h"

#include <spdlog/spdlog.h>

#include "game/state/decimal_text.h"
#include "game/ui/screens/reward_payout.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace game {

namespace {
constexpr int kDecimals = 2;
constexpr float kGrowSeconds = 0.5f;
constexpr float kGrowStagger = 0.25f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kRevealSeconds = 0.5f;
constexpr float kWiggleLead = 0.5f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 10.0f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;
constexpr float kFrameHold = 0.5f;
constexpr float kWiggleRest = 2.5f;
}  // namespace

void TreasureItem::Reflect(engine::TypeBuilder<TreasureItem>& t) {
  using T = TreasureItem;
  t.field("itemId", &T::itemId)
      .field("itemBox", &T::itemBox)
      .field("itemBoxSprite", &T::itemBoxSprite)
      .field("cgReward", &T::cgReward)
      .field("rectRewardRef", &T::rectRewardRef)
      .field("textReward", &T::textReward)
      .field("openButton", &T::openButton)
      .field("imgVideoAds", &T::imgVideoAds)
      .state("rewardAmount", &T::rewardAmount)
      .state("costType", &T::costType)
      .state("opened", &T::opened_)
      .property("ItemId", &T::ItemId)
      .property("IsOpenButtonInteractable", &T::IsOpenButtonInteractable)
      .property("IsWiggling", &T::IsWiggling)
      .method("Setup", &T::Setup)
      .method("Open", &T::Open)
      .method("SetCostType", &T::SetCostType)
      .method("SetOpenButtonInteractable", &T::SetOpenButtonInteractable);
}

void TreasureItem::Awake() {
  // A short list is logged, not fatal: ShowFrame skips a frame that is missing, so the box keeps
  // its current picture.
  if (itemBoxSprite.size() <= kOpenFrame)
    spdlog::error("[TreasureItem] {} needs three chest frames (rest, wiggle, open), has {}", gameObject().name(),
                  itemBoxSprite.size());
  // The handle is kept because the lambda holds a bare this; OnDestroy uses it to take exactly
  // this listener off the button.
  if (openButton) openListener_ = openButton->onClick.add([this] { Open(); });
}

void TreasureItem::OnDestroy() {
  if (openButton) openButton->onClick.remove(openListener_);
}

void TreasureItem::Setup() {
  // Setup may run again on a used chest. The old routine and grow tween have to end first, or they
  // would go on changing the box that is reset below.
  StopWiggle();
  growIn_.kill();
  opened_ = false;
  SetCostType(0);
  if (openButton) {
    // Open hides the button's object, and IsOpenButtonInteractable wants it both active and
    // interactable, so both are restored.
    openButton->gameObject().SetActive(true);
    openButton->setInteractable(true);
  }
  if (itemBox) itemBox->gameObject().SetActive(true);
  ShowFrame(kRestFrame);
  // The amount is written to the label below but stays invisible at alpha 0 until RewardArrived
  // fades it in.
  if (cgReward) cgReward->setAlpha(0.0f);
  rewardAmount = world().random().range(kRewardMin, kRewardMaxExclusive);
  if (textReward) textReward->setText(DecimalText(float(rewardAmount), kDecimals));
  if (!itemBox) return;
  engine::Transform& box = itemBox->transform();
  box.setLocalScale(glm::vec3(0.0f));
  engine::TweenEngine* tweens = world().service<engine::TweenEngine>();
  // With no tween engine the chest stands at full size at once and does not wiggle, since the
  // wiggle is started from the tween's completion.
  if (!tweens) return box.setLocalScale(glm::vec3(1.0f));
  // The delay staggers the chests: itemId 2 waits 2 × 0.25 = 0.5 s, grows for 0.5 s and is full
  // size after 1 s.
  growIn_ = engine::tweens::scale(*tweens, box, 1.0f, kGrowSeconds)
                .delay(float(itemId) * kGrowStagger)
                .link(id())
                .onComplete([this] {
                  // A chest opened while growing has nothing left to invite.
                  if (!opened_) wiggle_ = StartRoutine(OpenLock());
                });
}

void TreasureItem::Open() {
  if (opened_ || !IsOpenButtonInteractable()) return;
  // Set before any listener runs, so a listener of OnItemOpened that calls Open again is turned
  // away by the check above.
  opened_ = true;
  run::PlaySound("chest_open");
  StopWiggle();
  // Killing the tween leaves the box at whatever scale it had reached, so full size is set by
  // hand.
  if (growIn_.isActive()) {
    growIn_.kill();
    if (itemBox) itemBox->transform().setLocalScale(glm::vec3(1.0f));
  }
  if (openButton) openButton->gameObject().SetActive(false);
  ShowFrame(kOpenFrame);
  OnItemOpened.invoke(itemId);
  GiveReward();
}

void TreasureItem::GiveReward() {
  // The callback may run after the chest is gone, so it holds a Ref and tests it instead of
  // capturing this.
  PayReward(world(), rewardAmount, rectRewardRef, [self = engine::Ref<TreasureItem>(this)] {
    if (self) self->RewardArrived();
  });
}

void TreasureItem::RewardArrived() {
  OnRewardGiven.invoke(itemId);
  ShowFrame(kRestFrame);
  engine::TweenEngine* tweens = world().service<engine::TweenEngine>();
  if (!tweens) {
    if (itemBox) itemBox->transform().setLocalScale(glm::vec3(0.0f));
    if (cgReward) cgReward->setAlpha(1.0f);
    return;
  }
  // Both tweens start together and last 0.5 s, so the amount is fully visible just as the chest
  // has vanished.
  if (itemBox) engine::tweens::scale(*tweens, itemBox->transform(), 0.0f, kShrinkSeconds);
  if (cgReward) engine::tweens::fade(*tweens, *cgReward, 1.0f, kRevealSeconds);
}

void TreasureItem::SetCostType(int type) {
  costType = type;
  if (imgVideoAds) imgVideoAds->gameObject().SetActive(type == 1);
}

void TreasureItem::SetOpenButtonInteractable(bool interactable) {
  if (openButton) openButton->setInteractable(interactable);
}

bool TreasureItem::IsOpenButtonInteractable() const {
  return openButton && openButton->gameObject().activeSelf() && openButton->interactable();
}

void TreasureItem::ShowFrame(std::size_t frame) {
  // A missing box or an index past the list changes nothing.
  if (itemBox && frame < itemBoxSprite.size()) itemBox->setSprite(itemBoxSprite[frame]);
}

void TreasureItem::StopWiggle() {
  if (wiggle_) StopRoutine(wiggle_);
  // Clearing the handle is what makes IsWiggling report false.
  wiggle_ = {};
}

engine::Routine TreasureItem::OpenLock() {
  engine::TweenEngine* tweens = world().service<engine::TweenEngine>();
  while (itemBox) {
    // One cycle is 0.5 + 0.5 + 0.5 + 2.5 = 4 s. The shake starts at 0.5 s and lasts until 1 s,
    // when the wiggle frame appears; the rest frame is back at 1.5 s. Without a tween engine the
    // frames still alternate, without the shake.
    co_await engine::WaitSeconds(kWiggleLead);
    engine::RectTransform* box = itemBox->gameObject().GetComponent<engine::RectTransform>();
    if (tweens && box) {
      // The chest rocks in the picture's plane: a turn about z keeps it facing the player.
      engine::tweens::shakeAnchorPos(*tweens, *box, kShakeSeconds, glm::vec2(kShakeStrength),
                                     kShakeVibrato, kShakeRandomness, false, true);
      engine::tweens::shakeRotation(*tweens, itemBox->transform(), kShakeSeconds, {0.0f, 0.0f, kShakeStrength},
                                    kShakeVibrato, kShakeRandomness, false, true);
    }
    co_await engine::WaitSeconds(kFrameHold);
    ShowFrame(kWiggleFrame);
    co_await engine::WaitSeconds(kFrameHold);
    ShowFrame(kRestFrame);
    co_await engine::WaitSeconds(kWiggleRest);
  }
}

}  // namespace game
