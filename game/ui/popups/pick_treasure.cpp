/*
 * Lets the player open treasures and then move on to the level reward. OnShowing prepares each
 * item and subscribes to its two events. An opened item locks the others through OnItemOpened
 * until its reward arrives; OnRewardGiven then frees them and schedules the next button. That
 * button hides this popup and passes earnedCoin on unchanged to "level_cleared".
 */
#include "game/state/run.h"
#include "game/ui/popups/pick_treasure.h"

#include "framework/popups/popup_manager.h"
#include "framework/popups/popup_reflect.h"
#include "game/ui/popups/popup_input.h"
#include "game/ui/popups/treasure_item.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"

namespace game {

namespace {
constexpr float kNextButtonDelay = 2.0f;
constexpr float kNextButtonFadeIn = 1.0f;
}  // namespace

void PickTreasure::Reflect(engine::TypeBuilder<PickTreasure>& t) {
  using P = PickTreasure;
  reflectPopup(t);
  t.field("items", &P::items)
      .field("cgNextButton", &P::cgNextButton)
      .state("earnedCoin", &P::earnedCoin)
      .method("OnNextButtonClicked", &P::OnNextButtonClicked)
      .method("ShowNextButton", &P::ShowNextButton);
}

engine::Button* PickTreasure::nextButton() const {
  // Looked up on each call from the group's object, so a missing group or button gives null, which
  // the callers check.
  return cgNextButton ? cgNextButton->gameObject().GetComponent<engine::Button>() : nullptr;
}

void PickTreasure::Initialize() {
  Popup::Initialize();
  if (engine::Button* button = nextButton()) nextListener_ = button->onClick.add([this] { OnNextButtonClicked(); });
}

void PickTreasure::OnDestroy() {
  stopListening();
  if (engine::Button* button = nextButton()) button->onClick.remove(nextListener_);
}

void PickTreasure::OnShowing(const Quorvane::PopupData& inData) {
  const std::optional<int> earned = popup_input::Int(inData, 0, TypeName);
  if (!earned) return popup_input::RefuseShow(*this);
  earnedCoin = *earned;
  if (cgNextButton) {
    // Hiding and blocking input are separate settings; ShowNextButton has to undo all three.
    cgNextButton->setAlpha(0.0f);
    cgNextButton->setInteractable(false);
    cgNextButton->setBlocksRaycasts(false);
  }
  // Drops what an earlier show may have left, since subscribing twice would handle each event
  // twice.
  stopListening();
  for (const engine::Ref<TreasureItem>& ref : items) {
    TreasureItem* item = ref.get();
    if (!item) continue;
    item->Setup();
    // Keeps the item beside both handles, so stopListening removes them from the same item even if
    // the items list has changed.
    listening_.push_back({ref, item->OnItemOpened.add([this](int id) { OnItemOpened(id); }),
                          item->OnRewardGiven.add([this](int id) { OnRewardGiven(id); })});
  }
}

void PickTreasure::OnHiding() {
  Popup::OnHiding();
  stopListening();
}

void PickTreasure::stopListening() {
  for (const Listening& l : listening_)
    if (TreasureItem* item = l.item.get()) {
      item->OnItemOpened.remove(l.opened);
      item->OnRewardGiven.remove(l.rewarded);
    }
  listening_.clear();
}

void PickTreasure::OnNextButtonClicked() {
  if (!isShowing) return;
  run::PlaySound("click");
  Hide(false);
  if (Quorvane::PopupManager::Exists()) Quorvane::PopupManager::Instance()->Show("level_cleared", {earnedCoin});
}

void PickTreasure::ShowNextButton() {
  // The call comes 2 s after a reward, and the popup may have been hidden by then.
  if (!cgNextButton || !isShowing) return;
  cgNextButton->setInteractable(true);
  cgNextButton->setBlocksRaycasts(true);
  if (engine::TweenEngine* tweens = world().service<engine::TweenEngine>())
    engine::tweens::fade(*tweens, *cgNextButton, 1.0f, kNextButtonFadeIn);
  else cgNextButton->setAlpha(1.0f);
}

// Locks every item except the opened one while its reward is pending. Items are told apart by id
// alone, so the ids must differ.
void PickTreasure::OnItemOpened(int itemId) {
  for (const engine::Ref<TreasureItem>& item : items)
    if (item && item->ItemId() != itemId) item->SetOpenButtonInteractable(false);
}

void PickTreasure::OnRewardGiven(int itemId) {
  Invoke("ShowNextButton", kNextButtonDelay);
  for (const engine::Ref<TreasureItem>& item : items)
    if (item && item->ItemId() != itemId) {
      item->SetOpenButtonInteractable(true);
      // After the first reward, the remaining items switch to cost type 1; the item that has just
      // paid is left as it is.
      item->SetCostType(1);
    }
}

}  // namespace game
