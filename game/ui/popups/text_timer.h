#pragma once
// TextTimer: a label that counts a number of seconds down to zero in frame time, shown as
// "hh:mm:ss" and written only when the text changes. At zero it raises OnTimerFinish once (the
// listener may start it again).
#include "platform/core/callback_list.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class Text;
}  // namespace engine

namespace game {

class TextTimer : public engine::Component {
 public:
  static constexpr const char* TypeName = "TextTimer";
  static void Reflect(engine::TypeBuilder<TextTimer>& t);

  void Awake() override;
  void Update() override;

  void RunTimer(double secondsLeft);
  void CancelTimer() { isRunning_ = false; }
  bool IsRunning() const { return isRunning_; }
  double RemainingTime() const { return remainingTime_; }
  engine::CallbackList<>& OnTimerFinish() { return onTimerFinish_; }

 private:
  void show();

  engine::Ref<engine::Text> uiText;
  bool isRunning_ = false;
  double remainingTime_ = 0;
  engine::CallbackList<> onTimerFinish_;
};

}  // namespace game
