#pragma once
// UpgradeButton: one of the home screen's three upgrades (0 stickman, 1 damage, 2 income). It shows
// the upgrade's level and price; every third press is free (a video icon and "FREE" instead of the
// price). A paid press goes ahead only when the balance is above the price; a refused one shows
// "Not Enough Money". Either way the free-press cycle advances (stored under "_upgrade_" + id) and
// the button waits a second, not interactable, before it shows the new values.
#include "platform/core/callback_list.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

namespace engine {
template <class T>
class TypeBuilder;
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class UpgradeButton : public engine::Component {
 public:
  static constexpr const char* TypeName = "UpgradeButton";
  static void Reflect(engine::TypeBuilder<UpgradeButton>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Reads the stored cycle position and shows the labels.
  void Start() override;

  void OnButtonClick();
  // The badge bobs while `animate`; stops where it is otherwise.
  void AnimateBadge(bool animate);
  // Interactable again; level, price or "FREE" with the matching icon.
  void UpdateUI();
  // The next press costs nothing (the third of each cycle).
  bool IsFree() const;

  int upgradeId = 0;
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::Text> textCost;
  engine::Ref<engine::UiImage> imgBadge;
  engine::Ref<engine::UiImage> imgVideoAds;
  engine::Ref<engine::UiImage> imgMoney;
  engine::Ref<engine::Button> button;
  int upgradeCount = 0;

 private:
  int storedCount() const;
  void storeCount();

  engine::CallbackHandle clickHandle;
  engine::Tween badgeTween;
  float badgeRestY = 0.0f;
  float levelFontSize = 0.0f;
  float costFontSize = 0.0f;
};

}  // namespace game
