/*
 * Counts seconds down and shows them in the Text on the same object. RunTimer sets the time and
 * draws it at once; Update takes off the frame time and, on reaching zero, stops the timer and
 * calls the finish listeners.
 */
#include "game/ui/popups/text_timer.h"

#include "game/ui/popups/countdown_text.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

namespace game {

void TextTimer::Reflect(engine::TypeBuilder<TextTimer>& t) {
  t.state("IsRunning", &TextTimer::isRunning_)
      .state("remainingTime", &TextTimer::remainingTime_)
      .method("RunTimer", &TextTimer::RunTimer)
      .method("CancelTimer", &TextTimer::CancelTimer);
}

void TextTimer::Awake() { uiText = gameObject().GetComponent<engine::Text>(); }

void TextTimer::RunTimer(double secondsLeft) {
  isRunning_ = true;
  remainingTime_ = secondsLeft > 0 ? secondsLeft : 0;
  show();
}

void TextTimer::Update() {
  if (!isRunning_ || remainingTime_ <= 0) return;
  remainingTime_ -= world().time().deltaTime();
  if (remainingTime_ <= 0) {
    // The state is settled before the listeners run, so one that calls RunTimer again keeps its
    // new time, and show() below draws it.
    remainingTime_ = 0;
    isRunning_ = false;
    onTimerFinish_.invoke();
  }
  show();
}

void TextTimer::show() {
  if (!uiText) return;
  std::string text = CountdownText(remainingTime_);
  if (uiText->text() != text) uiText->setText(std::move(text));
}

}  // namespace game
