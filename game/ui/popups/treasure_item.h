#pragma once
// TreasureItem: one chest of the treasure pick. Setup draws its reward (1000 to 2499 coins) and
// grows the chest in, itemId × 0.25 s after the others before it; once grown it wiggles every 4 s
// to invite a tap. Open pays the reward (stored before the coins fly into the currency bar), shrinks
// the chest away and reveals the amount. A chest opens once per Setup, and only while its button
// is interactable; opened before its grow-in ended, it starts no wiggle afterwards.
#include <string>
#include <vector>

#include "platform/core/callback_list.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/tween/tween.h"

namespace engine {
template <class T>
class TypeBuilder;
class Button;
class CanvasGroup;
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class TreasureItem : public engine::Component {
 public:
  static constexpr const char* TypeName = "TreasureItem";
  static void Reflect(engine::TypeBuilder<TreasureItem>& t);

  static constexpr int kRewardMin = 1000;
  static constexpr int kRewardMaxExclusive = 2500;
  // Frames of itemBoxSprite: at rest, mid-wiggle, opened.
  static constexpr std::size_t kRestFrame = 0, kWiggleFrame = 1, kOpenFrame = 2;

  void Awake() override;
  void OnDestroy() override;

  void Setup();
  void Open();
  // Cost type 1 marks a chest offered again after a reward: its badge shows.
  void SetCostType(int type);
  void SetOpenButtonInteractable(bool interactable);
  bool IsOpenButtonInteractable() const;
  bool IsOpened() const { return opened_; }
  bool IsWiggling() const { return bool(wiggle_); }
  int ItemId() const { return itemId; }

  engine::CallbackList<int> OnItemOpened;
  engine::CallbackList<int> OnRewardGiven;

  int itemId = 0;
  engine::Ref<engine::UiImage> itemBox;
  std::vector<std::string> itemBoxSprite;
  engine::Ref<engine::CanvasGroup> cgReward;
  engine::Ref<engine::RectTransform> rectRewardRef;
  engine::Ref<engine::Text> textReward;
  engine::Ref<engine::Button> openButton;
  engine::Ref<engine::UiImage> imgVideoAds;
  int rewardAmount = 0;
  int costType = 0;

 private:
  void ShowFrame(std::size_t frame);
  void GiveReward();
  void RewardArrived();
  void StopWiggle();
  engine::Routine OpenLock();

  engine::RoutineHandle wiggle_;
  engine::Tween growIn_;
  engine::CallbackHandle openListener_;
  bool opened_ = false;
};

}  // namespace game
