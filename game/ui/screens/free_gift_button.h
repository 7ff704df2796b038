#pragma once
// FreeGiftButton: the home screen's free-gift button. When a gift is due its label reads "FREE!!"
// and the gift picture shakes every 3 s; otherwise the label counts down to the next gift
// ("hh:mm:ss"). A press while a gift is due draws the amount and opens the "free_gifts" popup; when
// the popup closes the next gift is stored one interval ahead and the countdown shows.
//
// The next gift time is the only stored state ("_freegifts_timestamp", gift_time.h), read on every
// question through the world's LocalClock. A stored text that does not read is a due gift (one
// warning). A stored time more than one interval ahead (the clock was moved back) is pulled back
// to now + interval and stored, so a wrong clock never locks the gift out for longer than one
// interval and the countdown never goes negative.
#include <cstdint>

#include "framework/popups/popup_data.h"
#include "platform/core/callback_list.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

namespace engine {
template <class T>
class TypeBuilder;
class Button;
class CanvasGroup;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class FreeGiftButton : public engine::Component {
 public:
  static constexpr const char* TypeName = "FreeGiftButton";
  static void Reflect(engine::TypeBuilder<FreeGiftButton>& t);

  static constexpr const char* kTimestampKey = "_freegifts_timestamp";

  // Own button and canvas group.
  void Awake() override;
  // Listens to its button; invisible (alpha 0) until Show.
  void OnEnable() override;
  void OnDisable() override;
  // The countdown.
  void Update() override;

  // Fades in; "FREE!!" with the shake when a gift is due, else the countdown.
  void Show();
  // Fades out, stops the countdown and the shake.
  void Hide();
  // The time left until the next gift is zero or less, or the timer is off.
  bool IsRewardAvailable() const;
  // A random amount from minReward to maxReward, truncated down to a multiple of 5.
  int GiftAmount();
  // Stores now + the interval as the next gift time.
  void ResetNextRewardTime();
  void StartTimer();
  void StopTimer();
  // One 0.5 s shake of the gift picture (position, rotation, scale).
  void AnimateItem();

  bool enableTimer = true;
  engine::Ref<engine::Text> textTimer;
  engine::Ref<engine::UiImage> imgItem;
  int hours = 8;
  int minutes = 0;
  int seconds = 0;
  int minReward = 50;
  int maxReward = 100;

  double remainingTime = 0;
  // The last countdown value shown, in whole seconds.
  std::int64_t elapsed = 0;
  bool isRunning = false;

 private:
  void OnButtonClicked();
  void OnPopupClosed(bool cancelled, const Quorvane::PopupData& data);
  void SetTextTimer(std::int64_t secondsLeft);
  void SaveNextRewardTime(std::int64_t utcSeconds) const;
  // Universal seconds of the next gift; now when nothing (readable) is stored.
  std::int64_t GetNextRewardTime() const;
  // Seconds left, at most one interval (a later stored time is pulled back and stored).
  double GetRemainingTime() const;
  std::int64_t intervalSeconds() const;
  std::int64_t nowUtcSeconds() const;
  void fadeTo(float alpha);
  engine::Routine ShakeRoutine();

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::RoutineHandle shakeHandle;
  engine::Tween fadeTween;
  engine::CallbackHandle clickHandle;
  mutable bool warnedUnreadable = false;
};

}  // namespace game
