#pragma once
// Giftbox: the daily prize box of the quests. Idle (fewer than three claims today: the closed box),
// Ready (three claims: the box wiggles every 4 s) and Opened (claimed: the prize amount with a full
// checkmark). Open pays the prize once — the coins are written before they fly — and then shows
// the amount.
#include <string>
#include <vector>

#include "platform/core/callback_list.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {
template <class T>
class TypeBuilder;
class CanvasGroup;
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace game {

enum class GiftboxState { Idle = 0, Ready = 1, Opened = 2 };

class Giftbox : public engine::Component {
 public:
  static constexpr const char* TypeName = "Giftbox";
  static void Reflect(engine::TypeBuilder<Giftbox>& t);

  void OnDisable() override;

  void Setup(GiftboxState state, int reward);
  void SetState(GiftboxState state);
  // Pays the prize; only a Ready box opens, once.
  void Open();
  GiftboxState State() const { return state_; }
  engine::CallbackList<>& OnItemOpened() { return onItemOpened_; }
  engine::CallbackList<>& OnRewardGiven() { return onRewardGiven_; }

  engine::Ref<engine::CanvasGroup> cgGiftbox;
  engine::Ref<engine::CanvasGroup> cgReward;
  engine::Ref<engine::RectTransform> rectRewardRef;
  engine::Ref<engine::Text> textReward;
  engine::Ref<engine::UiImage> imgCheckmark;
  engine::Ref<engine::UiImage> imgGiftbox;
  // 0 the box at rest, 1 its wiggle frame, 2 the opened box.
  std::vector<std::string> giftboxSprite;
  int rewardAmount = 0;

 private:
  engine::Routine wiggle();
  void stopWiggle();
  void showSprite(std::size_t index);
  void revealReward();

  GiftboxState state_ = GiftboxState::Idle;
  engine::RoutineHandle wiggleRoutine_;
  int setupCount_ = 0;
  engine::CallbackList<> onItemOpened_;
  engine::CallbackList<> onRewardGiven_;
};

}  // namespace game
