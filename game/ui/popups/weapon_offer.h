#pragma once
// WeaponOffer, popup "weapon_offer": the lowest locked gun, offered for free on every fourth cleared
// level. Input: [gun index (int), gun name (string), gun damage (int)]. The gun's model spins in
// front of the scene camera, seen through the clear middle of the backdrop, with two shine rays
// swinging behind the panel; claiming unlocks the gun at once (stored before any animation), shrinks
// the model away and jumps its picture into a bag that slides in and out; a decline button fades in
// after 4 s. Both ways reload the game scene for the next level; only the first tap of the two
// counts.
#include <vector>

#include <glm/vec4.hpp>

#include "framework/popups/popup.h"
#include "platform/core/callback_list.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class GunSkin;

class WeaponOffer : public Quorvane::Popup {
 public:
  static constexpr const char* TypeName = "WeaponOffer";
  static void Reflect(engine::TypeBuilder<WeaponOffer>& t);

  // gunModels holds the guns that can be offered, from this index on (0 to 2 are owned from the start).
  static constexpr int kFirstOfferedGun = 3;
  static constexpr int kShineId1 = 1, kShineId2 = 2;

  void Initialize() override;
  void OnShowing(const Quorvane::PopupData& inData) override;
  void OnHiding() override;
  void OnDestroy() override;

  void OnClaimButtonClicked();
  void OnContinueButtonClicked();
  bool HasModel() const { return bool(model_); }

  engine::Ref<engine::UiImage> itemTexture;
  engine::Ref<engine::RectTransform> rectRef;
  engine::Ref<engine::RectTransform> rectTarget;
  engine::Ref<engine::RectTransform> rectBag;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textDamage;
  engine::Ref<engine::Button> buttonClaim;
  engine::Ref<engine::Button> buttonCancel;
  engine::Ref<engine::UiImage> imgShine1;
  engine::Ref<engine::UiImage> imgShine2;
  engine::Ref<engine::CanvasGroup> cgCancelButton;
  // The gun templates shown, entry g − kFirstOfferedGun for gun index g.
  std::vector<engine::Ref<engine::GameObject>> gunModels;
  // Where the model spins: this far in front of the scene camera, this much lower, at this scale.
  float modelDistance = 5.0f;
  float modelDrop = -0.6f;
  float modelScale = 0.95f;
  // The card behind the spinning model (a 3D stage that hides the road).
  glm::vec4 stageColor{0.16f, 0.1f, 0.37f, 1.0f};
  int gunIndex = 0;
  bool canShowCancelButton = false;

 private:
  void ShowCancelButton();
  void AnimateShine();
  void KillAnimShine();
  void CollectItem();
  // Both buttons off; false when a claim or decline was already taken.
  bool TakeTap();
  // The model of the offered gun in front of the camera, spinning (none for a gun without one).
  void LookSkin(int index);
  void UnlookSkin();
  void StopSkinSpinner();
  void listenToButtons(bool listen);

  engine::Ref<engine::GameObject> model_;
  engine::Ref<GunSkin> modelSkin_;
  engine::Tween shine1_, shine2_;
  engine::Sequence seq;
  bool tapped_ = false;
  engine::CallbackHandle claimListener_;
  engine::CallbackHandle cancelListener_;
};

}  // namespace game
