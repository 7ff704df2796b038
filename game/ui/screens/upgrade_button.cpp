/*
 * Runs an upgrade button through a press cycle of positions 0, 1 and 2, the last being free.
 * OnButtonClick locks the button, buys or refuses, advances and stores the position, then
 * schedules UpdateUI, which unlocks the button and redraws the labels. `upgradeCount` is the
 * working copy of the stored position: Start loads it and each accepted press writes it back.
 */
#include "game/ui/screens/upgrade_button.h"

#include <string>

#include "framework/popups/popup_manager.h"
#include "game/player/player_controller.h"
#include "game/state/decimal_text.h"
#include "game/state/game_manager.h"
#include "game/state/run.h"
#include "game/ui/screens/fitted_text.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_tweens.h"

namespace game {

namespace {
constexpr int kCostDecimals = 2;
// The cycle position at which the next press is free, counted from 0, so it is the third press; it
// has to stay below kCycleLength or it would never be reached.
constexpr int kFreePress = 2;
constexpr int kCycleLength = 3;
constexpr float kUpdateDelay = 1.0f;
constexpr float kBadgeY = -15.0f;
constexpr float kBadgeSeconds = 1.0f;

// The stored key of the button's cycle: "_upgrade_" + id. Ids are small, so it fits the string's
// own buffer.
std::string cycleKey(int upgradeId) { return "_upgrade_" + std::to_string(upgradeId); }

struct Upgrade {
  int level = 0;
  int cost = 0;
};

// Maps an id to its level and price. An unknown id returns false and leaves `out` as it was;
// callers then neither draw labels nor buy.
bool upgradeOf(const GameManager& gm, int upgradeId, Upgrade& out) {
  switch (upgradeId) {
    case 0: out = {gm.StickmanLevel(), gm.StickmanCost()}; return true;
    case 1: out = {gm.DamageLevel(), gm.DamageCost()}; return true;
    case 2: out = {gm.IncomeLevel(), gm.IncomeCost()}; return true;
    default: return false;
  }
}

void setActive(const engine::Ref<engine::UiImage>& image, bool active) {
  if (image) image->gameObject().SetActive(active);
}
}  // namespace

void UpgradeButton::Reflect(engine::TypeBuilder<UpgradeButton>& t) {
  using C = UpgradeButton;
  t.field("upgradeId", &C::upgradeId)
      .field("textLevel", &C::textLevel)
      .field("textCost", &C::textCost)
      .field("imgBadge", &C::imgBadge)
      .field("imgVideoAds", &C::imgVideoAds)
      .field("imgMoney", &C::imgMoney)
      .state("button", &C::button)
      .state("upgradeCount", &C::upgradeCount)
      .method("OnButtonClick", &C::OnButtonClick)
      .method("AnimateBadge", &C::AnimateBadge)
      .method("UpdateUI", &C::UpdateUI);
}

void UpgradeButton::Awake() {
  // OnEnable and OnDisable subscribe through this reference, so it has to be found before they can
  // do anything.
  button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
  // The sizes are taken before UpdateUI first fits a text, so each later fit starts from the
  // authored size and not from the result of an earlier one.
  if (textLevel) levelFontSize = textLevel->fontSize;
  if (textCost) costFontSize = textCost->fontSize;
  // Remembered before any bob moves the badge; AnimateBadge returns to this height on each start.
  if (auto* rect = imgBadge ? imgBadge->GetComponent<engine::RectTransform>() : nullptr)
    badgeRestY = rect->anchoredPosition().y;
}

void UpgradeButton::OnEnable() {
  if (button) clickHandle = button->onClick.add([this] { OnButtonClick(); });
}

void UpgradeButton::OnDisable() {
  // Removing by handle pairs with the add in OnEnable, so switching the object off and on does not
  // pile up subscriptions.
  if (button) button->onClick.remove(clickHandle);
}

void UpgradeButton::Start() {
  // The position must be loaded before the labels are drawn, since it decides between the price
  // and "FREE".
  upgradeCount = storedCount();
  UpdateUI();
}

void UpgradeButton::UpdateUI() {
  // Done ahead of the early return below, so a button without a game manager or with an unknown id
  // still becomes pressable again.
  if (button) button->setInteractable(true);
  GameManager* gm = GameManager::Instance();
  Upgrade upgrade;
  if (!gm || !upgradeOf(*gm, upgradeId, upgrade)) return;
  if (textLevel) SetFittedText(*textLevel, "LEVEL " + std::to_string(upgrade.level), levelFontSize);
  const bool free = upgradeCount == kFreePress;
  if (textCost)
    SetFittedText(*textCost, free ? std::string("FREE") : DecimalText(float(upgrade.cost), kCostDecimals), costFontSize);
  setActive(imgMoney, !free);
  setActive(imgVideoAds, free);
}

bool UpgradeButton::IsFree() const { return upgradeCount == kFreePress; }

void UpgradeButton::OnButtonClick() {
  // A press while the last one is still pending (a double click, a click during the screen's
  // fade) is ignored: one press, one purchase.
  if (button && !button->interactable()) return;
  if (button) button->setInteractable(false);
  run::PlaySound("click");

  GameManager* gm = GameManager::Instance();
  Upgrade upgrade;
  if (gm && upgradeOf(*gm, upgradeId, upgrade)) {
    // Inside the cycle only position 2 is above 1, so this agrees with IsFree.
    const bool free = upgradeCount > 1;
    if (free || gm->Coin() > upgrade.cost) {
      // The player may be absent, and the purchase goes on without the effect. Ids 0 to 2 play
      // effects 1 to 3.
      if (PlayerController::Exists()) PlayerController::Instance()->PlayVfx(upgradeId + 1);
      // The position is passed as it was before this press, 2 on a free one, so the advance below
      // has to come after the purchase.
      if (upgradeId == 0) gm->UpgradeStickman(upgradeCount);
      if (upgradeId == 1) gm->UpgradeDamage(upgradeCount);
      if (upgradeId == 2) gm->UpgradeIncome(upgradeCount);
    } else if (auto* popups = Quorvane::PopupManager::Instance()) {
      popups->Show("message", {std::string("Not Enough Money")});
    }
  }
  // Positions run 0, 1, 2, 0: from 2, 2 + 1 reaches kCycleLength and wraps. The step is taken
  // after a refused press too.
  upgradeCount = upgradeCount + 1 >= kCycleLength ? 0 : upgradeCount + 1;
  storeCount();
  // The string has to keep naming UpdateUI, as that is where the button is made interactable again
  // after the lock above.
  Invoke("UpdateUI", kUpdateDelay);
}

void UpgradeButton::AnimateBadge(bool animate) {
  if (!animate) {
    if (badgeTween.isActive()) badgeTween.kill();
    return;
  }
  auto* tweens = world().service<engine::TweenEngine>();
  auto* rect = imgBadge ? imgBadge->GetComponent<engine::RectTransform>() : nullptr;
  if (!tweens || !rect) return;
  // From its resting place, however far a stopped bob had taken it.
  badgeTween.kill();
  // Without this reset, a bob stopped at y = -10 with its rest at 0 would restart between -10 and
  // -15 instead of 0 and -15.
  rect->setAnchoredPosition({rect->anchoredPosition().x, badgeRestY});
  badgeTween = engine::tweens::anchorPos(*tweens, *rect, {rect->anchoredPosition().x, kBadgeY}, kBadgeSeconds)
                   .loops(-1, engine::LoopType::Yoyo)
                   .id(upgradeId);
}

int UpgradeButton::storedCount() const {
  auto* store = world().service<engine::PrefStore>();
  // Without a store, or with nothing stored yet, the cycle starts at 0.
  const int stored = store ? store->getInt(cycleKey(upgradeId), 0) : 0;
  // A stored position outside the cycle restarts it.
  return stored >= 0 && stored < kCycleLength ? stored : 0;
}

void UpgradeButton::storeCount() {
  if (auto* store = world().service<engine::PrefStore>()) store->setInt(cycleKey(upgradeId), upgradeCount);
}

}  // namespace game
