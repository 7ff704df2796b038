/*
 * Turns the state of the menus into pointer presses, at most one pointer action a frame. act
 * finishes a press already down, then sits out the wait, then leaves a going run alone; only after
 * that does it look for a target, in the top popup if there is one and otherwise on the home
 * screen. Both paths end in press, which stores the release point and the wait that later calls of
 * act work off, so act has to be called every frame. reset starts a new visit of the home screen
 * but leaves the visit count running.
 */
#include "app/squadgun/simulate/menu_bot.h"

#include <limits>
#include <vector>

#include "framework/popups/popup_manager.h"
#include "framework/screens/screen_manager.h"
#include "game/player/player_controller.h"
#include "game/state/game_manager.h"
#include "game/ui/popups/daily_quest.h"
#include "game/ui/popups/free_gift.h"
#include "game/ui/popups/giftbox.h"
#include "game/ui/popups/level_cleared.h"
#include "game/ui/popups/level_failed.h"
#include "game/ui/popups/message.h"
#include "game/ui/popups/pick_treasure.h"
#include "game/ui/popups/quest_item_view.h"
#include "game/ui/popups/treasure_item.h"
#include "game/ui/popups/weapon_offer.h"
#include "game/ui/screens/free_gift_button.h"
#include "game/ui/screens/main_screen.h"
#include "game/ui/screens/upgrade_button.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_queries.h"

namespace squadgun {

namespace {

constexpr int kFramesBetweenPresses = 6;  // a tenth of a second, as a quick thumb
constexpr int kPopupSettleFrames = 60;    // a new popup is read for a second before a press
// The daily quests are looked at on every third visit of the home screen (the first included),
// while their badge shows, that is while the day's prize is not yet opened.
constexpr int kQuestLookEvery = 3;

int priceOf(const game::GameManager& gm, int upgradeId) {
  switch (upgradeId) {
    case 0: return gm.StickmanCost();
    case 1: return gm.DamageCost();
    default: return gm.IncomeCost();
  }
}

bool pressable(const engine::Ref<engine::Button>& b) {
  return b && b->gameObject().activeInHierarchy() && b->interactableInHierarchy();
}

// The button a popup's player presses now, in the order a player who takes every offer would.
const engine::Button* choiceIn(const Quorvane::Popup& popup) {
  std::vector<engine::Ref<engine::Button>> order;
  if (const auto* p = dynamic_cast<const game::LevelCleared*>(&popup)) order = {p->buttonMultipleClaim, p->buttonContinue};
  else if (const auto* p = dynamic_cast<const game::PickTreasure*>(&popup)) {
    // Chests come first, so the button that leads on is reached only when no unopened chest can be
    // pressed.
    for (const auto& item : p->items)
      if (item && !item->IsOpened()) order.push_back(item->openButton);
    if (p->cgNextButton) order.push_back(engine::Ref<engine::Button>(p->cgNextButton->gameObject().GetComponentInChildren<engine::Button>()));
  } else if (const auto* p = dynamic_cast<const game::WeaponOffer*>(&popup)) order = {p->buttonClaim, p->buttonCancel};
  else if (const auto* p = dynamic_cast<const game::LevelFailed*>(&popup)) order = {p->buttonRetry};
  else if (const auto* p = dynamic_cast<const game::FreeGift*>(&popup)) order = {p->btnClaimDouble, p->btnContinue};
  else if (const auto* p = dynamic_cast<const game::Message*>(&popup)) order = {p->closeButton};
  else if (const auto* p = dynamic_cast<const game::DailyQuest*>(&popup)) {
    // Each reward that is due, then the day's prize once it is ready, then away.
    std::vector<game::QuestItemView*> rows;
    if (p->itemContainer) p->itemContainer->gameObject().GetComponentsInChildren(rows);
    for (const game::QuestItemView* row : rows) order.push_back(row->btnClaim);
    if (p->giftbox && p->giftbox->State() == game::GiftboxState::Ready) order.push_back(p->prizeButton);
    order.push_back(p->closeButton);
  }
  // The first candidate that can be pressed wins, so a null, hidden or disabled button passes the
  // turn to the next. A popup of a type not listed above leaves the list empty and gets no press.
  for (const auto& b : order)
    if (pressable(b)) return b.get();
  return nullptr;
}

}  // namespace

void MenuBot::reset() {
  releaseAt_.reset();
  waitFrames_ = 0;
  popupSeen_.clear();
  giftTried_ = false;
  questsLooked_ = false;
}

// Aims at the button's centre on screen, looked up by its path. With no such centre nothing is
// sent and no state changes here, so the caller decides whether to try again.
bool MenuBot::press(engine::World& world, engine::Input& input, const engine::Button& button) {
  const auto centre = engine::rectCenterOnScreen(world, button.gameObject().path());
  if (!centre) return false;
  input.injectPointer(engine::PointerAction::Down, *centre);
  releaseAt_ = centre;
  // With the pointer down in frame 0, it comes up in frame 1, frames 2 to 7 use up the wait, and
  // frame 8 can press again.
  waitFrames_ = kFramesBetweenPresses;
  return true;
}

MenuBot::Press MenuBot::act(engine::World& world, engine::Input& input) {
  // Comes before every other test: the pointer must come up even when the press has started a run
  // or opened a popup.
  if (releaseAt_) {
    input.injectPointer(engine::PointerAction::Up, *releaseAt_);
    releaseAt_.reset();
    return Press::None;
  }
  if (waitFrames_ > 0) {
    --waitFrames_;
    return Press::None;
  }
  if (game::PlayerController::IsRunGoing()) return Press::None;
  auto* popups = Quorvane::PopupManager::Exists() ? Quorvane::PopupManager::Instance() : nullptr;
  if (popups && !popups->activePopups().empty()) return inPopup(world, input);
  // With no popup up the id is forgotten, so the same popup opening again gets its full settling
  // time.
  popupSeen_.clear();
  return atHome(world, input);
}

MenuBot::Press MenuBot::inPopup(engine::World& world, engine::Input& input) {
  const auto& top = Quorvane::PopupManager::Instance()->activePopups().back();
  // Also true when the upper popup closes and uncovers one with another id, which then waits its
  // 60 frames too.
  if (top.id != popupSeen_) {
    popupSeen_ = top.id;
    waitFrames_ = kPopupSettleFrames;
    return Press::None;
  }
  const engine::Button* choice = top.popup ? choiceIn(*top.popup) : nullptr;
  return choice && press(world, input, *choice) ? Press::Popup : Press::None;
}

game::MainScreen* MenuBot::home(engine::World& world) {
  if (!home_) home_ = world.FindObjectOfType<game::MainScreen>();
  return home_.get();
}

bool MenuBot::readyAtHome(engine::World& world) {
  auto* screens = Quorvane::ScreenManager::Exists() ? Quorvane::ScreenManager::Instance() : nullptr;
  auto* popups = Quorvane::PopupManager::Exists() ? Quorvane::PopupManager::Instance() : nullptr;
  const game::MainScreen* home = this->home(world);
  auto* gm = game::GameManager::Exists() ? game::GameManager::Instance() : nullptr;
  if (!screens || !home || !gm || screens->CurrentScreenId() != screens->HomeScreenId() ||
      game::PlayerController::IsRunGoing() || (popups && !popups->activePopups().empty()))
    return false;
  // A null entry counts as not ready, which lets atHome dereference each upgrade without a test of
  // its own.
  for (const auto& upgrade : home->upgradeButtons)
    if (!upgrade || !pressable(upgrade->button)) return false;  // the last press is still showing
  return pressable(home->playButton);
}

MenuBot::Press MenuBot::atHome(engine::World& world, engine::Input& input) {
  if (!readyAtHome(world)) return Press::None;
  const game::MainScreen& home = *this->home(world);
  // A gift that is due is taken first, once a visit (its popup claims it doubled).
  if (!giftTried_ && home.freeGiftButton) {
    // Set before the tests, so a gift that is not due, or a press that fails, is not tried again
    // until reset.
    giftTried_ = true;
    const auto* gift = home.freeGiftButton.get();
    const engine::Ref<engine::Button> button(gift->GetComponent<engine::Button>());
    if (gift->IsRewardAvailable() && pressable(button) && press(world, input, *button)) return Press::Popup;
  }
  if (!questsLooked_ && home.questButton) {
    questsLooked_ = true;
    const bool badge = home.badgeQuest && home.badgeQuest->gameObject().activeInHierarchy();
    // The count goes up first, badge or no badge: visits 0, 3 and 6 may look, and one of them
    // without a badge is not made up on the next visit.
    if (visits_++ % kQuestLookEvery == 0 && badge && pressable(home.questButton) && press(world, input, *home.questButton))
      return Press::Popup;
  }
  const game::GameManager& gm = *game::GameManager::Instance();
  const game::UpgradeButton* cheapest = nullptr;
  int cheapestCost = std::numeric_limits<int>::max();
  for (const auto& upgrade : home.upgradeButtons) {
    const bool free = upgrade->IsFree();
    const int cost = free ? 0 : priceOf(gm, upgrade->upgradeId);
    // Paying needs more coins than the price: with 100 coins a price of 99 qualifies and 100 does
    // not. The strict comparison of costs keeps the first of equal prices.
    if ((free || gm.Coin() > cost) && cost < cheapestCost) {
      cheapest = upgrade.get();
      cheapestCost = cost;
    }
  }
  // One upgrade a press: the next call compares prices and coins afresh, and PLAY is reached only
  // when no upgrade qualifies.
  if (cheapest) return press(world, input, *cheapest->button) ? Press::Upgrade : Press::None;
  return press(world, input, *home.playButton) ? Press::Play : Press::None;
}

}  // namespace squadgun
