#pragma once
// QuestItemView: one row of the daily quests: the description, the count against the target on a
// bar, the reward and either a claim button (target reached, not yet claimed) or the checkmark
// (claimed). A claim pays once: the claim is stored together with the coins, before the coins fly.
// Rows come from the popup's pool; each Setup starts the row afresh for its quest.
#include "platform/core/callback_list.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class Button;
class RectTransform;
class Slider;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class QuestInfo;

class QuestItemView : public engine::Component {
 public:
  static constexpr const char* TypeName = "QuestItemView";
  static void Reflect(engine::TypeBuilder<QuestItemView>& t);

  void Awake() override;

  void Setup(const QuestInfo& quest);
  void OnClaimButtonClicked();
  // Raised once per paid claim.
  engine::CallbackList<>& OnRewardClaimed() { return onRewardClaimed_; }

  engine::Ref<engine::Slider> sliderProgress;
  engine::Ref<engine::Text> textDescription;
  engine::Ref<engine::Text> textProgress;
  engine::Ref<engine::Text> textReward;
  engine::Ref<engine::RectTransform> rectRewardRef;
  engine::Ref<engine::UiImage> imgCheckmark;
  engine::Ref<engine::Button> btnClaim;
  int rewardAmount = 0;
  int questId = 0;

 private:
  void showClaimButton(bool shown);

  int maxProgress_ = 1;
  // Counts Setups, so that coins still flying for an earlier quest of this pooled row do not fill
  // the checkmark of the quest it shows now.
  int setupCount_ = 0;
  engine::CallbackList<> onRewardClaimed_;
};

}  // namespace game
