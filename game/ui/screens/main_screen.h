#pragma once
// MainScreen: the home screen "main" of the game scene, shown whenever no run is in progress: the
// level caption, the level stepper, the three upgrades, the sliding hand, the gun and quest badges,
// the free-gift button, and the settings, quests, gun and play buttons.
//
// Presses count only while the screen is the current one and not on its way out: the hide
// transition takes input away at once, so a click during it neither buys twice nor starts a
// second run. Each owner stops its own tweens by handle; the tags (handTweenId, the badges', the
// upgrade buttons' and the stepper's) are kept on the tweens for look-up.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/screens/screen_layout.h"
#include "platform/core/callback_list.h"
#include "platform/tween/tween.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class FreeGiftButton;
class Stepper;
class UpgradeButton;

class MainScreen : public Quorvane::ScreenLayout {
 public:
  static constexpr const char* TypeName = "MainScreen";
  static void Reflect(engine::TypeBuilder<MainScreen>& t);

  // Remembers where the hand and the badges rest, so every show animates from there.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Show(bool back, bool immediate) override;
  void Hide(bool back, bool immediate) override;

  void OnPlayButtonClicked();
  void OnSettingButtonClicked();
  void OnQuestButtonClicked();
  void OnGunButtonClicked();

  void ShowBadgeGun(bool show);
  void ShowBadgeQuest(bool show);

  engine::Ref<engine::Text> textLevel;
  engine::Ref<Stepper> levelStepper;
  engine::Ref<engine::RectTransform> hand;
  engine::Ref<engine::RectTransform> badgeGun;
  engine::Ref<engine::RectTransform> badgeQuest;
  std::vector<engine::Ref<UpgradeButton>> upgradeButtons;
  engine::Ref<FreeGiftButton> freeGiftButton;
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Button> settingButton;
  engine::Ref<engine::Button> questButton;
  engine::Ref<engine::Button> gunButton;
  int handTweenId = 1;
  int badgeGunTweenId1 = 11;
  int badgeGunTweenId2 = 12;
  int badgeQuestTweenId1 = 21;
  int badgeQuestTweenId2 = 22;

 private:
  struct BadgeTweens {
    engine::Tween rotation;
    engine::Tween scale;
  };
  struct RestPose {
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };

  // The screen is current and not leaving.
  bool acceptsPress();
  void setLevelCaption();
  void animateHand(bool on);
  void animateBadge(engine::RectTransform& badge, const RestPose& rest, BadgeTweens& tweens, int rotationId,
                    int scaleId);
  static void stopBadge(BadgeTweens& tweens);
  void playClick();

  engine::Tween handTween;
  BadgeTweens gunBadgeTweens;
  BadgeTweens questBadgeTweens;
  glm::vec2 handRest{0.0f};
  float captionFontSize = 0.0f;
  RestPose gunBadgeRest;
  RestPose questBadgeRest;
  engine::CallbackHandle playHandle, settingHandle, questHandle, gunHandle;
};

}  // namespace game
