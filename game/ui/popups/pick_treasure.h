#pragma once
// PickTreasure, popup "pick_treasure": the chests that follow the treasure level closing each
// five-level cycle. Input: [earned coins of the run (int)], handed on unchanged to "level_cleared"
// by the next button. One chest pays at a time: opening one locks the others until its coins have
// arrived; then the others open again (with a badge) and the next button fades in 2 s later.
#include <vector>

#include "framework/popups/popup.h"
#include "platform/core/callback_list.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

class TreasureItem;

class PickTreasure : public Quorvane::Popup {
 public:
  static constexpr const char* TypeName = "PickTreasure";
  static void Reflect(engine::TypeBuilder<PickTreasure>& t);

  void Initialize() override;
  void OnShowing(const Quorvane::PopupData& inData) override;
  void OnHiding() override;
  void OnDestroy() override;

  void OnNextButtonClicked();

  std::vector<engine::Ref<TreasureItem>> items;
  engine::Ref<engine::CanvasGroup> cgNextButton;
  int earnedCoin = 0;

 private:
  struct Listening {
    engine::Ref<TreasureItem> item;
    engine::CallbackHandle opened;
    engine::CallbackHandle rewarded;
  };

  void ShowNextButton();
  void OnItemOpened(int itemId);
  void OnRewardGiven(int itemId);
  void stopListening();
  engine::Button* nextButton() const;

  std::vector<Listening> listening_;
  engine::CallbackHandle nextListener_;
};

}  // namespace game
