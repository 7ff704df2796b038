/*
 * Runs a prize box that wiggles while it can be opened, pays its amount once and then fades over
 * to that amount with a checkmark. Setup stores the amount and puts the box at rest before
 * SetState picks the matching look. Open leaves Ready, hands the payment to PayReward and lets the
 * callback announce the reward and call revealReward. setupCount_ ties that callback to the Setup
 * the box was opened under, and wiggleRoutine_ holds the running wiggle so that it can be stopped.
 */
#include "game/state/run.h"
#include "game/ui/popups/giftbox.h"

#include "game/state/decimal_text.h"
#include "game/ui/popups/checkmark_fill.h"
#include "game/ui/screens/reward_payout.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_tweens.h"

namespace game {

namespace {
constexpr int kRewardDecimals = 2;
constexpr float kWiggleWait = 0.5f;
// Closes the wiggle cycle: three waits of 0.5 s plus this rest make 3 * 0.5 + 2.5 = 4 s.
constexpr float kWiggleRest = 2.5f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 10.0f;
constexpr float kRevealSeconds = 0.5f;
}  // namespace

void Giftbox::Reflect(engine::TypeBuilder<Giftbox>& t) {
  using G = Giftbox;
  t.field("cgGiftbox", &G::cgGiftbox)
      .field("cgReward", &G::cgReward)
      .field("rectRewardRef", &G::rectRewardRef)
      .field("textReward", &G::textReward)
      .field("imgCheckmark", &G::imgCheckmark)
      .field("imgGiftbox", &G::imgGiftbox)
      .field("giftboxSprite", &G::giftboxSprite)
      .state("rewardAmount", &G::rewardAmount)
      .state("state", &G::state_)
      .method("Open", &G::Open);
}

void Giftbox::OnDisable() { wiggleRoutine_ = {}; }

void Giftbox::Setup(GiftboxState state, int reward) {
  // A payout begun before this call finds a different count when it reports back, and so leaves
  // the fresh state alone.
  ++setupCount_;
  rewardAmount = reward;
  if (textReward) textReward->setText(DecimalText(float(reward), kRewardDecimals));
  showSprite(0);
  // revealReward shrinks the image to zero, so a reused box needs its full size back.
  if (imgGiftbox) imgGiftbox->transform().setLocalScale(glm::vec3(1.0f));
  SetState(state);
}

void Giftbox::SetState(GiftboxState state) {
  state_ = state;
  // Stopping first keeps a repeated Ready from running two wiggles at once.
  stopWiggle();
  const bool opened = state == GiftboxState::Opened;
  if (cgGiftbox) cgGiftbox->setAlpha(opened ? 0.0f : 1.0f);
  if (cgReward) cgReward->setAlpha(opened ? 1.0f : 0.0f);
  if (imgCheckmark) imgCheckmark->setFillAmount(opened ? 1.0f : 0.0f);
  if (state == GiftboxState::Ready && isActiveAndEnabled()) wiggleRoutine_ = StartRoutine(wiggle());
}

void Giftbox::Open() {
  if (state_ != GiftboxState::Ready) return;
  // Set before the listeners and the payment run, so a second Open returns above. SetState is not
  // used here because it would show the amount at once instead of after the payout.
  state_ = GiftboxState::Opened;
  run::PlaySound("chest_open");
  stopWiggle();
  showSprite(2);
  onItemOpened_.invoke();
  const int openedSetup = setupCount_;
  PayReward(world(), rewardAmount, rectRewardRef, [self = engine::Ref<Giftbox>(this), openedSetup] {
    if (!self || self->setupCount_ != openedSetup) return;
    self->onRewardGiven_.invoke();
    self->revealReward();
  });
}

void Giftbox::revealReward() {
  showSprite(0);
  engine::TweenEngine* tweens = world().service<engine::TweenEngine>();
  // Without tweens, or on an inactive box, SetState applies the opened look in one step.
  if (!tweens || !isActiveAndEnabled()) {
    SetState(GiftboxState::Opened);
    return;
  }
  if (imgGiftbox) engine::tweens::scale(*tweens, imgGiftbox->transform(), glm::vec3(0.0f), kRevealSeconds);
  if (cgGiftbox) engine::tweens::fade(*tweens, *cgGiftbox, 0.0f, kRevealSeconds);
  if (cgReward) engine::tweens::fade(*tweens, *cgReward, 1.0f, kRevealSeconds);
  StartRoutine(FillCheckmark(world(), imgCheckmark));
}

engine::Routine Giftbox::wiggle() {
  while (true) {
    co_await engine::WaitSeconds(kWiggleWait);
    engine::TweenEngine* tweens = world().service<engine::TweenEngine>();
    engine::RectTransform* box = imgGiftbox ? imgGiftbox->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (tweens && box) {
      // Both shakes last as long as the wait after them, so the sprite changes just as they end.
      engine::tweens::shakeAnchorPos(*tweens, *box, kShakeSeconds, glm::vec2(kShakeStrength));
      engine::tweens::shakeRotation(*tweens, imgGiftbox->transform(), kShakeSeconds, glm::vec3(0, 0, kShakeStrength));
    }
    co_await engine::WaitSeconds(kWiggleWait);
    showSprite(1);
    co_await engine::WaitSeconds(kWiggleWait);
    showSprite(0);
    co_await engine::WaitSeconds(kWiggleRest);
  }
}

void Giftbox::stopWiggle() {
  if (wiggleRoutine_) StopRoutine(wiggleRoutine_);
  wiggleRoutine_ = {};
}

void Giftbox::showSprite(std::size_t index) {
  // An index past the end of the list keeps the current sprite.
  if (imgGiftbox && index < giftboxSprite.size()) imgGiftbox->setSprite(giftboxSprite[index]);
}

}  // namespace game
