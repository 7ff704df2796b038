/*
 * Runs the offer from its input check to the scene reload. OnShowing validates the input, resets
 * the buttons, schedules the decline button, builds the model and starts the shine. Both buttons
 * go through TakeTap, which accepts one tap per showing: declining reloads straight away, while
 * claiming unlocks the gun and lets CollectItem play a sequence that reloads at its end. The model
 * hangs under the scene camera rather than under the popup, so OnHiding and OnDestroy both have to
 * remove it.
 */
#include "game/state/run.h"
#include "game/ui/popups/weapon_offer.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

#include "framework/popups/popup_reflect.h"
#include "game/player/gun_skin.h"
#include "game/state/game_manager.h"
#include "game/ui/popups/popup_input.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/scene/mesh_renderer.h"
#include "platform/scene/scene_camera.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace game {

namespace {
constexpr float kCancelButtonDelay = 4.0f;
constexpr float kCancelButtonFadeIn = 0.5f;
constexpr float kShineAngle = 195.0f;
constexpr float kShineSeconds = 10.0f;
// Anchored x of the bag while it is parked, before and after its visit; at x = 0 it is slid in.
constexpr float kBagOut = 260.0f;
constexpr float kBagSlideSeconds = 0.5f;
constexpr float kJumpPause = 0.25f;
constexpr float kJumpHeight = 200.0f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kModelShrinkSeconds = 0.25f;
// Valid gun indices run from 0 to 13.
constexpr int kGunCount = 14;
// The stage card behind the model: far enough back for the spinning gun, wide enough to fill the
// backdrop's clear middle, so the road does not show through around the gun.
constexpr float kStageDepth = 2.5f;
constexpr glm::vec3 kStageSize{60.0f, 60.0f, 0.1f};
}  // namespace

void WeaponOffer::Reflect(engine::TypeBuilder<WeaponOffer>& t) {
  using W = WeaponOffer;
  reflectPopup(t);
  t.field("itemTexture", &W::itemTexture)
      .field("rectRef", &W::rectRef)
      .field("rectTarget", &W::rectTarget)
      .field("rectBag", &W::rectBag)
      .field("textName", &W::textName)
      .field("textDamage", &W::textDamage)
      .field("buttonClaim", &W::buttonClaim)
      .field("buttonCancel", &W::buttonCancel)
      .field("imgShine1", &W::imgShine1)
      .field("imgShine2", &W::imgShine2)
      .field("gunModels", &W::gunModels)
      .field("modelDistance", &W::modelDistance)
      .field("modelDrop", &W::modelDrop)
      .field("modelScale", &W::modelScale)
      .field("stageColor", &W::stageColor)
      .state("gunIndex", &W::gunIndex)
      .state("canShowCancelButton", &W::canShowCancelButton)
      .state("tapped", &W::tapped_)
      .property("HasModel", &W::HasModel)
      .method("OnClaimButtonClicked", &W::OnClaimButtonClicked)
      .method("OnContinueButtonClicked", &W::OnContinueButtonClicked)
      .method("ShowCancelButton", &W::ShowCancelButton);
}

void WeaponOffer::Initialize() {
  Popup::Initialize();
  // If the button has no CanvasGroup, neither the hiding in OnShowing nor the delayed fade in
  // ShowCancelButton takes place.
  if (buttonCancel) cgCancelButton = buttonCancel->gameObject().GetComponent<engine::CanvasGroup>();
  listenToButtons(true);
}

void WeaponOffer::OnDestroy() {
  // The popup may be destroyed without being hidden first, so the cleanup of OnHiding is repeated
  // here. UnlookSkin clears its references, which makes a second call do nothing.
  listenToButtons(false);
  KillAnimShine();
  UnlookSkin();
}

// Adding and removing share one function so that each listener is paired with the handle that
// removes it.
void WeaponOffer::listenToButtons(bool listen) {
  if (buttonClaim) {
    if (listen) claimListener_ = buttonClaim->onClick.add([this] { OnClaimButtonClicked(); });
    else buttonClaim->onClick.remove(claimListener_);
  }
  if (buttonCancel) {
    if (listen) cancelListener_ = buttonCancel->onClick.add([this] { OnContinueButtonClicked(); });
    else buttonCancel->onClick.remove(cancelListener_);
  }
}

void WeaponOffer::OnShowing(const Quorvane::PopupData& inData) {
  // Each value is read only if the one before it was present, so reading stops at the first bad
  // value and the single test of damage below covers all three.
  const std::optional<int> index = popup_input::Int(inData, 0, TypeName);
  const std::optional<std::string> name = index ? popup_input::String(inData, 1, TypeName) : std::nullopt;
  const std::optional<int> damage = name ? popup_input::Int(inData, 2, TypeName) : std::nullopt;
  if (!damage) return popup_input::RefuseShow(*this);
  // Indices 0 to 2 pass this check as well, but LookSkin has no model for them: the popup then
  // shows its texts without a gun.
  if (*index < 0 || *index >= kGunCount) {
    spdlog::error("[WeaponOffer] Input value 0 must be a gun index from 0 to {}, is {}", kGunCount - 1, *index);
    return popup_input::RefuseShow(*this);
  }
  gunIndex = *index;
  // Reset for each showing; otherwise a popup shown a second time would ignore both buttons.
  tapped_ = false;
  if (textName) textName->setText(*name);
  if (textDamage) textDamage->setText(fmt::format("+{0} DAMAGE", *damage));
  if (buttonClaim) buttonClaim->setInteractable(true);
  if (buttonCancel) buttonCancel->setInteractable(true);
  if (cgCancelButton) {
    // The button itself was just enabled, but its group holds it back, invisible and not
    // interactable, until ShowCancelButton runs.
    cgCancelButton->setInteractable(false);
    cgCancelButton->setAlpha(0.0f);
  }
  canShowCancelButton = true;
  // The method is named by a string that matches its entry in Reflect, so a rename has to change
  // both.
  Invoke("ShowCancelButton", kCancelButtonDelay);
  // The picture that flies into the bag waits, hidden, until the gun is claimed.
  if (itemTexture) itemTexture->gameObject().SetActive(false);
  LookSkin(gunIndex);
  AnimateShine();
  if (rectBag) rectBag->setAnchoredPosition({kBagOut, 0.0f});
}

void WeaponOffer::OnHiding() {
  Popup::OnHiding();
  UnlookSkin();
  KillAnimShine();
}

void WeaponOffer::ShowCancelButton() {
  // A claim clears the flag. If the player claims after 2 s, the call due at 4 s ends here and the
  // decline button does not fade in over the bag animation.
  if (!canShowCancelButton || !cgCancelButton) return;
  cgCancelButton->setInteractable(true);
  cgCancelButton->setBlocksRaycasts(true);
  if (engine::TweenEngine* tweens = world().service<engine::TweenEngine>())
    engine::tweens::fade(*tweens, *cgCancelButton, 1.0f, kCancelButtonFadeIn);
  else cgCancelButton->setAlpha(1.0f);
}

bool WeaponOffer::TakeTap() {
  // Taps are also refused while the popup is not showing, so a click during its hiding has no
  // effect.
  if (tapped_ || !isShowing) return false;
  tapped_ = true;
  run::PlaySound("click");
  if (buttonClaim) buttonClaim->setInteractable(false);
  if (buttonCancel) buttonCancel->setInteractable(false);
  return true;
}

void WeaponOffer::OnContinueButtonClicked() {
  if (!TakeTap()) return;
  StopSkinSpinner();
  if (GameManager::Exists()) GameManager::Instance()->ReloadForNextRun();
}

void WeaponOffer::OnClaimButtonClicked() {
  // The test of TakeTap is made here first, so that a refused tap leaves canShowCancelButton
  // alone. The result of TakeTap below can then be ignored.
  if (tapped_ || !isShowing) return;
  canShowCancelButton = false;
  TakeTap();
  // The unlock comes before CollectItem because every path through that method ends in a scene
  // reload.
  if (GameManager::Exists()) GameManager::Instance()->UnlockGun(gunIndex);
  StopSkinSpinner();
  CollectItem();
}

void WeaponOffer::AnimateShine() {
  // Old swings are ended first: overwriting their handles would leave endless tweens running that
  // nothing here could stop.
  KillAnimShine();
  engine::TweenEngine* tweens = world().service<engine::TweenEngine>();
  if (!tweens) return;
  const auto swing = [&](engine::UiImage* shine, float angle, int id) {
    if (!shine) return engine::Tween();
    // The loop count of -1 repeats without end and Yoyo runs every other pass backwards, so a ray
    // swings to and fro in passes of 10 s until KillAnimShine.
    return engine::tweens::localRotate(*tweens, shine->transform(), {0.0f, 0.0f, angle}, kShineSeconds,
                                       engine::RotateMode::Shortest)
        .loops(-1, engine::LoopType::Yoyo)
        .id(id);
  };
  shine1_ = swing(imgShine1.get(), -kShineAngle, kShineId1);
  shine2_ = swing(imgShine2.get(), kShineAngle, kShineId2);
}

// By handle, not by id: other tweens of the game may carry the same small ids.
void WeaponOffer::KillAnimShine() {
  shine1_.kill();
  shine2_.kill();
}

void WeaponOffer::CollectItem() {
  StopSkinSpinner();
  engine::TweenEngine* tweens = world().service<engine::TweenEngine>();
  GameManager* gm = GameManager::Instance();
  engine::RectTransform* picture = itemTexture ? itemTexture->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  // If any piece of the animation is missing, the reload still happens at once, so the player is
  // not left on a popup whose buttons are already disabled.
  if (!tweens || !picture || !rectRef || !rectTarget || !rectBag) {
    if (gm) gm->ReloadForNextRun();
    return;
  }
  if (model_) engine::tweens::scale(*tweens, model_->transform(), 0.0f, kModelShrinkSeconds);
  // The hidden picture takes over the layout of rectRef and so starts its flight from there.
  // Anchors and pivot go first because size delta and anchored position are measured against them.
  picture->setAnchors(rectRef->anchorMin(), rectRef->anchorMax());
  picture->setPivot(rectRef->pivot());
  picture->setSizeDelta(rectRef->sizeDelta());
  picture->setAnchoredPosition(rectRef->anchoredPosition());
  picture->gameObject().SetActive(true);

  namespace tw = engine::tweens;
  // Held as Refs because the callback runs half a second later and has to check that both objects
  // still exist.
  engine::Ref<engine::RectTransform> target = rectTarget;
  engine::Ref<engine::RectTransform> flying = picture;
  // Timeline: the bag slides in from 0 to 0.5 s, the picture changes parent and waits until 0.75
  // s, jumps and resizes until 1.25 s, and the bag slides out until 1.75 s, when the scene
  // reloads. The change of parent must precede the jump, whose end point is a local position under
  // rectTarget's parent; passing true keeps the picture in place on screen meanwhile.
  seq = tweens->sequence();
  seq.append(tw::anchorPos(*tweens, *rectBag, {0.0f, rectBag->anchoredPosition().y}, kBagSlideSeconds))
      .appendCallback([flying, target] {
        if (flying && target) flying->transform().setParent(target->transform().parent(), true);
      })
      .appendInterval(kJumpPause)
      .append(tw::localJump(*tweens, picture->transform(), rectTarget->transform().localPosition(), kJumpHeight, 1,
                            kJumpSeconds))
      .join(tw::sizeDelta(*tweens, *picture, rectTarget->sizeDelta(), kJumpSeconds))
      .append(tw::anchorPos(*tweens, *rectBag, {kBagOut, rectBag->anchoredPosition().y}, kBagSlideSeconds))
      .appendCallback([] {
        if (GameManager::Exists()) GameManager::Instance()->ReloadForNextRun();
      });
  seq.link(id());
}

void WeaponOffer::LookSkin(int index) {
  // Removes an earlier model first, so at most one hangs under the camera.
  UnlookSkin();
  // Gun index 3 is entry 0 and index 5 is entry 2. Index 1 gives -2, which fails the range test
  // and ends in the warning.
  const int entry = index - kFirstOfferedGun;
  const engine::GameObject* gun =
      entry >= 0 && entry < int(gunModels.size()) ? gunModels[std::size_t(entry)].get() : nullptr;
  if (!gun) {
    spdlog::warn("[WeaponOffer] No model for gun index {}", index);
    return;
  }
  // The gun's stickman assembly without its controller: a display piece, not a weapon.
  const engine::GameObject* skinPart = nullptr;
  // Looks at direct children only; if several carry a GunSkin, the last one is taken.
  for (const engine::Transform* child : gun->transform().children())
    if (child->gameObject().GetComponent<GunSkin>()) skinPart = &child->gameObject();
  if (!skinPart) {
    spdlog::warn("[WeaponOffer] Gun model {} has no skin", gun->name());
    return;
  }
  // Carried by the camera, so the model stays in view while the camera still blends or follows.
  engine::SceneCamera* camera = world().FindObjectOfType<engine::SceneCamera>();
  engine::GameObject* holder = world().CreateObject("WeaponOfferModel", camera ? &camera->transform() : nullptr);
  // Kept inactive while it is being built, so that displayMode is set before the copy becomes
  // active.
  holder->SetActive(false);
  // The drop is subtracted, so a negative value raises the model: with the default of -0.6 it sits
  // 0.6 above the camera's axis and 5 in front of it.
  holder->transform().setLocalPosition({0.0f, -modelDrop, modelDistance});
  engine::GameObject* stage = world().CreateObject("Stage", &holder->transform());
  // The card is a child of the holder and shares its scale: at modelScale 0.95 it stands 2.5 ×
  // 0.95 = 2.375 behind the model.
  stage->transform().setLocalPosition({0.0f, 0.0f, kStageDepth});
  auto* card = stage->AddComponent<engine::MeshRenderer>();
  card->meshScale = kStageSize;
  card->setColor(stageColor);
  holder->transform().setLocalScale(glm::vec3(modelScale));
  engine::GameObject* copy = world().Instantiate(*skinPart, &holder->transform());
  copy->transform().setLocalPosition(glm::vec3(0.0f));
  // Side on to the camera: the gun's barrel points along its +z.
  copy->transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
  GunSkin* skin = copy->GetComponent<GunSkin>();
  skin->displayMode = false;
  holder->SetActive(true);
  skin->Spin(true);
  // The holder is the parent of both card and copy, so destroying it removes the whole display.
  model_ = holder;
  modelSkin_ = skin;
}

void WeaponOffer::UnlookSkin() {
  if (model_) world().Destroy(model_.get());
  model_ = nullptr;
  modelSkin_ = nullptr;
}

void WeaponOffer::StopSkinSpinner() {
  // The model stays visible but stops turning; removing it is left to UnlookSkin.
  if (modelSkin_) modelSkin_->Spin(false);
}

}  // namespace game
