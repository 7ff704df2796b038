/*
 * Offers a gift on a timer and hands the drawn amount to a popup. Show reads the stored next gift
 * time and picks either the shake loop or the countdown; Update then runs the countdown on
 * remainingTime, an in-memory copy that feeds the label. A press checks the stored time again,
 * hides the button, draws the amount and opens the popup, and closing the popup stores the next
 * time before Show runs once more. OnEnable leaves the button transparent, so it stays unseen
 * until Show is called.
 */
#include "game/ui/screens/free_gift_button.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <spdlog/spdlog.h>

#include "framework/popups/popup_manager.h"
#include "game/ui/screens/gift_time.h"
#include "platform/clock/local_clock.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/prefs/pref_store.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_tweens.h"

namespace game {

namespace {
constexpr const char* kPopupId = "free_gifts";
constexpr float kFadeSeconds = 0.5f;
// Measured from one shake's start to the next, so after 0.5 s of shaking the picture rests for
// about 2.5 s.
constexpr double kShakeIntervalSeconds = 3.0;
constexpr float kGiftShakeSeconds = 0.5f;
constexpr int kRewardStep = 5;
}  // namespace

void FreeGiftButton::Reflect(engine::TypeBuilder<FreeGiftButton>& t) {
  using C = FreeGiftButton;
  t.field("enableTimer", &C::enableTimer)
      .field("textTimer", &C::textTimer)
      .field("imgItem", &C::imgItem)
      .field("hours", &C::hours)
      .field("minutes", &C::minutes)
      .field("seconds", &C::seconds)
      .field("minReward", &C::minReward)
      .field("maxReward", &C::maxReward)
      .state("remainingTime", &C::remainingTime)
      .state("elapsed", &C::elapsed)
      .state("isRunning", &C::isRunning)
      .property("IsRewardAvailable", &C::IsRewardAvailable)
      .method("Show", &C::Show)
      .method("Hide", &C::Hide)
      .method("GiftAmount", &C::GiftAmount)
      .method("ResetNextRewardTime", &C::ResetNextRewardTime)
      .method("StartTimer", &C::StartTimer)
      .method("StopTimer", &C::StopTimer)
      .method("AnimateItem", &C::AnimateItem)
      .method("OnButtonClicked", &C::OnButtonClicked);
}

void FreeGiftButton::Awake() {
  _button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
  engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
  if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
  _canvasGroup = engine::Ref<engine::CanvasGroup>(group);
}

void FreeGiftButton::OnEnable() {
  if (_button) clickHandle = _button->onClick.add([this] { OnButtonClicked(); });
  if (_canvasGroup) _canvasGroup->setAlpha(0.0f);
}

void FreeGiftButton::OnDisable() {
  if (_button) _button->onClick.remove(clickHandle);
}

void FreeGiftButton::Update() {
  if (!isRunning || remainingTime <= 0) return;
  remainingTime -= world().time().deltaTime();
  // Reaching zero only swaps the label and ends the count; the shake loop starts in Show.
  if (remainingTime <= 0) {
    if (textTimer) textTimer->setText("FREE");
    remainingTime = 0;
    isRunning = false;
    return;
  }
  SetTextTimer(std::int64_t(remainingTime));
}

void FreeGiftButton::Show() {
  fadeTo(1.0f);
  if (_canvasGroup) _canvasGroup->setInteractable(true);
  if (IsRewardAvailable()) {
    if (textTimer) textTimer->setText("FREE!!");
    // Without this, a repeated Show would leave two shake loops running, with only the newer one
    // reachable through shakeHandle.
    if (shakeHandle) StopRoutine(shakeHandle);
    shakeHandle = StartRoutine(ShakeRoutine());
    return;
  }
  StartTimer();
  SetTextTimer(std::int64_t(remainingTime));
}

void FreeGiftButton::Hide() {
  fadeTo(0.0f);
  // A hidden button takes no second press while the popup opens.
  if (_canvasGroup) _canvasGroup->setInteractable(false);
  // This clears the running countdown but not the stored time, from which the next Show works out
  // the wait afresh.
  StopTimer();
  if (shakeHandle) StopRoutine(shakeHandle);
  shakeHandle = {};
}

bool FreeGiftButton::IsRewardAvailable() const { return !enableTimer || GetRemainingTime() <= 0; }

int FreeGiftButton::GiftAmount() {
  // Bounds in either order; the upper one stays drawable (one below the integer limit at most).
  const int low = std::min(minReward, maxReward);
  const int high = std::min(std::max(minReward, maxReward), std::numeric_limits<int>::max() - 1);
  // The upper bound is exclusive, hence high + 1. If both bounds sit at the integer limit, low
  // exceeds the lowered high, so the smaller of the two starts the range.
  const int draw = world().random().range(std::min(low, high), high + 1);
  // Integer division drops the remainder, so 87 becomes 85. With bounds 50 and 100, draws 50 to 54
  // all give 50, while 100 needs a draw of exactly 100.
  return draw / kRewardStep * kRewardStep;
}

void FreeGiftButton::ResetNextRewardTime() { SaveNextRewardTime(nowUtcSeconds() + intervalSeconds()); }

void FreeGiftButton::StartTimer() {
  remainingTime = GetRemainingTime();
  isRunning = true;
}

void FreeGiftButton::StopTimer() {
  remainingTime = 0;
  isRunning = false;
}

void FreeGiftButton::AnimateItem() {
  auto* tweens = world().service<engine::TweenEngine>();
  if (!tweens || !imgItem) return;
  engine::Transform& item = imgItem->transform();
  // A shake that starts from where the last one left the picture would drift it away.
  engine::tweens::kill(*tweens, item, true);
  if (auto* rect = imgItem->GetComponent<engine::RectTransform>())
    engine::tweens::shakeAnchorPos(*tweens, *rect, kGiftShakeSeconds, {10.0f, 10.0f}, 10, 90.0f, false, true);
  engine::tweens::shakeRotation(*tweens, item, kGiftShakeSeconds, {0.0f, 0.0f, 10.0f}, 10, 90.0f, false, true);
  engine::tweens::shakeScale(*tweens, item, kGiftShakeSeconds, {0.5f, 0.5f, 0.0f}, 10, 90.0f, false, true);
}

void FreeGiftButton::OnButtonClicked() {
  if (!IsRewardAvailable()) return;
  Hide();
  const int amount = GiftAmount();
  Quorvane::PopupManager* popups = Quorvane::PopupManager::Instance();
  if (popups) {
    engine::Ref<engine::RectTransform> itemRect;
    if (imgItem) itemRect = engine::Ref<engine::RectTransform>(imgItem->GetComponent<engine::RectTransform>());
    // Nothing is stored yet: the gift is used up only when the popup closes. The callback tests
    // its reference first, in case the button is gone by then.
    popups->Show(kPopupId, {amount, itemRect},
                 [self = engine::Ref<FreeGiftButton>(this)](bool cancelled, const Quorvane::PopupData& data) {
                   if (self) self->OnPopupClosed(cancelled, data);
                 });
  }
  // The popup did not open (none registered under the id): the gift stays due and the button back.
  const bool opened = popups && std::ranges::any_of(popups->activePopups(), [](const auto& open) {
                        return open.id == kPopupId;
                      });
  if (!opened) Show();
}

// The cancelled flag is ignored, so a cancelled popup starts a new interval too. The time must be
// stored before Show, which reads it to choose between shake and countdown.
void FreeGiftButton::OnPopupClosed(bool, const Quorvane::PopupData&) {
  ResetNextRewardTime();
  Show();
}

void FreeGiftButton::SetTextTimer(std::int64_t secondsLeft) {
  elapsed = secondsLeft;
  if (!textTimer) return;
  // Hours of the day, minutes, seconds; days are not shown.
  char text[16];
  // Hours wrap at 24: 28799 s reads 07:59:59, but 108000 s (30 hours) reads 06:00:00.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(secondsLeft / 3600 % 24), int(secondsLeft / 60 % 60),
                int(secondsLeft % 60));
  // Update comes here every frame while the text changes about once a second, so an equal text is
  // not set again.
  if (textTimer->text() != text) textTimer->setText(text);
}

void FreeGiftButton::SaveNextRewardTime(std::int64_t utcSeconds) const {
  auto* store = world().service<engine::PrefStore>();
  if (!store) return;
  store->setString(kTimestampKey, gift_time::encode(utcSeconds));
  store->save();
}

// Each fallback answers with the current time instead of an error, so absent or unreadable data
// does not lock the gift out.
std::int64_t FreeGiftButton::GetNextRewardTime() const {
  const std::int64_t now = nowUtcSeconds();
  auto* store = world().service<engine::PrefStore>();
  if (!store) return now;
  const std::string stored = store->getString(kTimestampKey, "");
  if (stored.empty()) return now;
  if (const auto next = gift_time::decode(stored)) return *next;
  // Every availability check passes through here; the flag keeps a bad text from filling the log.
  if (!warnedUnreadable) {
    spdlog::warn("[FreeGiftButton] The stored next gift time '{}' is not a decimal 64-bit number; the gift is due",
                 stored);
    warnedUnreadable = true;
  }
  return now;
}

double FreeGiftButton::GetRemainingTime() const {
  const std::int64_t now = nowUtcSeconds();
  const std::int64_t left = GetNextRewardTime() - now;
  const std::int64_t interval = intervalSeconds();
  // With an 8-hour interval (28800 s), a stored time 40000 s ahead is rewritten to now + 28800.
  // Even a plain availability check can therefore write to the store.
  if (left > interval) {
    SaveNextRewardTime(now + interval);
    return double(interval);
  }
  return double(left);
}

std::int64_t FreeGiftButton::intervalSeconds() const {
  // Widening before multiplying keeps large hour values from overflowing an int. A negative total
  // becomes 0, which makes the next gift due at once.
  return std::max<std::int64_t>(0, std::int64_t(hours) * 3600 + std::int64_t(minutes) * 60 + seconds);
}

std::int64_t FreeGiftButton::nowUtcSeconds() const {
  static const engine::LocalClock systemClock;
  const engine::LocalClock* clock = world().service<engine::LocalClock>();
  return gift_time::utcSecondsOf((clock ? *clock : systemClock).now());
}

void FreeGiftButton::fadeTo(float alpha) {
  if (!_canvasGroup) return;
  auto* tweens = world().service<engine::TweenEngine>();
  if (!tweens) {
    _canvasGroup->setAlpha(alpha);
    return;
  }
  // When the popup fails to open, Show follows Hide within one click; the old fade must end or
  // both would drive the alpha.
  fadeTween.kill();
  fadeTween = engine::tweens::fade(*tweens, *_canvasGroup, alpha, kFadeSeconds);
}

// The loop has no exit of its own; Hide, or a Show that restarts it, ends it through shakeHandle.
engine::Routine FreeGiftButton::ShakeRoutine() {
  for (;;) {
    AnimateItem();
    co_await engine::WaitSeconds(kShakeIntervalSeconds);
  }
}

}  // namespace game
