/*
 * Fills a quest row from its catalogue entry and the game state, and handles the claim. Setup
 * chooses between the claim button, the full checkmark and neither. OnClaimButtonClicked checks
 * the state again, marks the quest claimed, starts the payout and then tells the listeners. The
 * checkmark fills later, in the payout's callback, if the row is still showing the same Setup.
 */
#include "game/ui/popups/quest_item_view.h"

#include <fmt/format.h>

#include "game/state/decimal_text.h"
#include "game/state/game_manager.h"
#include "game/ui/popups/checkmark_fill.h"
#include "game/ui/popups/quest_data.h"
#include "game/ui/screens/reward_payout.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace game {

namespace {
constexpr int kRewardDecimals = 2;
}

void QuestItemView::Reflect(engine::TypeBuilder<QuestItemView>& t) {
  using V = QuestItemView;
  t.field("sliderProgress", &V::sliderProgress)
      .field("textDescription", &V::textDescription)
      .field("textProgress", &V::textProgress)
      .field("textReward", &V::textReward)
      .field("rectRewardRef", &V::rectRewardRef)
      .field("imgCheckmark", &V::imgCheckmark)
      .field("btnClaim", &V::btnClaim)
      .state("rewardAmount", &V::rewardAmount)
      .state("questId", &V::questId)
      .method("OnClaimButtonClicked", &V::OnClaimButtonClicked);
}

void QuestItemView::Awake() {
  // Added here and not in Setup, which runs again on a reused row and would stack up listeners.
  if (btnClaim) btnClaim->onClick.add([this] { OnClaimButtonClicked(); });
}

void QuestItemView::Setup(const QuestInfo& quest) {
  ++setupCount_;
  GameManager* gm = GameManager::Instance();
  const int progress = gm ? gm->GetQuestProgress(quest.Id()) : 0;
  maxProgress_ = quest.MaxProgress();
  if (textDescription) textDescription->setText(quest.Description());
  if (textProgress) textProgress->setText(fmt::format("{}/{}", progress, maxProgress_));
  // Progress 3 of 12 gives 0.25; without the casts the integer division would give 0.
  if (sliderProgress) sliderProgress->setValue(float(progress) / float(maxProgress_));
  rewardAmount = gm ? gm->GetQuestReward(quest.Id()) : 0;
  questId = quest.Id();
  if (textReward) textReward->setText(DecimalText(float(rewardAmount), kRewardDecimals));
  const bool reached = progress >= maxProgress_;
  const bool claimed = gm && gm->IsQuestRewardClaimed(questId);
  if (imgCheckmark) imgCheckmark->setFillAmount(reached && claimed ? 1.0f : 0.0f);
  showClaimButton(reached && !claimed);
}

void QuestItemView::OnClaimButtonClicked() {
  GameManager* gm = GameManager::Instance();
  // This method can also be called by name through Reflect, whatever the button shows, so the
  // conditions are tested again here.
  if (!gm || gm->IsQuestRewardClaimed(questId) || gm->GetQuestProgress(questId) < maxProgress_) return;
  showClaimButton(false);
  // Marked before the payout starts, so a second call while the coins are flying returns at the
  // check above.
  gm->SetQuestRewardStatus(questId, 1);
  const int claimedSetup = setupCount_;
  PayReward(world(), rewardAmount, rectRewardRef, [self = engine::Ref<QuestItemView>(this), claimedSetup] {
    // A claim made at count 4 finds 5 here if the row was set up again meanwhile, and leaves the
    // new quest's checkmark alone. A destroyed or inactive row is skipped too.
    if (!self || self->setupCount_ != claimedSetup || !self->isActiveAndEnabled()) return;
    self->StartRoutine(FillCheckmark(self->world(), self->imgCheckmark));
  });
  onRewardClaimed_.invoke();
}

void QuestItemView::showClaimButton(bool shown) {
  if (btnClaim) btnClaim->gameObject().SetActive(shown);
}

}  // namespace game
