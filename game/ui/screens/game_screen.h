#pragma once
// GameScreen: the HUD of a run, the screen "game". It shows the level caption, the run's progress
// bar up to the finish, then the final platform's bar up to the treasure, and the squad counter that
// slides in from the left edge. When the treasure chest opens it waits, pays the treasure through
// the currency bar and then reports the level cleared. It listens to GameManager's run events while
// its object is enabled.
#include "framework/screens/screen_layout.h"
#include "platform/core/callback_list.h"
#include "platform/core/ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ProgressBarLevel;

class GameScreen : public Quorvane::ScreenLayout {
 public:
  static constexpr const char* TypeName = "GameScreen";
  static void Reflect(engine::TypeBuilder<GameScreen>& t);

  // Anchored x of the squad counter: shown at the left edge, hidden past it.
  static constexpr float kCounterShownX = -25.0f;
  static constexpr float kCounterHiddenX = -230.0f;

  void OnEnable() override;
  void OnDisable() override;

  void Initialize() override;
  void Show(bool back, bool immediate) override;
  void Hide(bool back, bool immediate) override;

  void OnStickmanNumbChange(int numb);
  // The run bar gives way to the final platform's; on bonus-road steps (3, 5) the counter leaves.
  void OnPlayerReachFinish();
  // The treasure's coins, paid 1.5 s later by GiveReward.
  void SetupReward(int amount);
  // Adds the treasure to the balance, flies 10 coins into the currency bar while it counts up,
  // then clears the level (at once when the scene has no currency bar).
  void GiveReward();

  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::Text> textStickmanNumb;
  engine::Ref<engine::RectTransform> stickmanCounter;
  engine::Ref<ProgressBarLevel> levelProgress;
  engine::Ref<ProgressBarLevel> treasureProgress;
  int rewardAmount = 0;

 private:
  void moveCounter(float x);
  void showLevelCaption();

  engine::CallbackHandle treasureOpened_;
  engine::CallbackHandle reachedFinish_;
  engine::CallbackHandle squadChanged_;
  bool listening_ = false;
};

}  // namespace game
