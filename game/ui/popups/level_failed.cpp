/*
 * Animates a sad face and reloads the scene on retry. OnShowing sets up two looping tweens on the
 * face and needs no input data, while the button listener added in Initialize leads to
 * OnRetryButtonClicked. The button's interactable flag is the only guard against a second reload.
 */
#include "game/state/run.h"
#include "game/ui/popups/level_failed.h"

#include <spdlog/spdlog.h>

#include "framework/popups/popup_reflect.h"
#include "framework/scene_loader/scene_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/tween/small_tween.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"

namespace game {

namespace {
constexpr float kRockDegrees = 10.0f;
constexpr float kPulseScale = 1.2f;
constexpr float kLegSeconds = 1.0f;
// A round trip is two legs of 1 s, so six trips give 6 * 2 * 1 = 12 s.
constexpr int kRoundTrips = 6;
}  // namespace

void LevelFailed::Reflect(engine::TypeBuilder<LevelFailed>& t) {
  reflectPopup(t);
  t.field("sadFace", &LevelFailed::sadFace)
      .field("buttonRetry", &LevelFailed::buttonRetry)
      .method("OnRetryButtonClicked", &LevelFailed::OnRetryButtonClicked);
}

void LevelFailed::Initialize() {
  Popup::Initialize();
  if (buttonRetry) buttonRetry->onClick.add([this] { OnRetryButtonClicked(); });
}

void LevelFailed::OnShowing(const Quorvane::PopupData&) {
  engine::TweenEngine* tweens = world().service<engine::TweenEngine>();
  // The animation is decoration: without tweens or a face the popup still shows, and retry does
  // not depend on it.
  if (!tweens || !sadFace) return;
  engine::SmallTween small(*tweens);
  engine::Transform& face = sadFace->transform();
  const engine::TweenTarget target{&face, face.gameObject().id()};
  // Starting at -10 degrees makes the face swing evenly to both sides. The pulse below has the
  // same leg time and trip count, so the face is largest at +10 degrees and back at normal size at
  // -10.
  small.to(target, engine::transform_properties::kLocalEulerAngles, glm::vec3(0, 0, kRockDegrees), kLegSeconds)
      .setFrom(glm::vec3(0, 0, -kRockDegrees))
      .setLoopPingPong(kRoundTrips);
  small.to(target, engine::transform_properties::kLocalScale, glm::vec3(kPulseScale), kLegSeconds)
      .setFrom(glm::vec3(1.0f))
      .setLoopPingPong(kRoundTrips);
}

void LevelFailed::OnRetryButtonClicked() {
  if (buttonRetry && !buttonRetry->interactable()) return;
  // Switched off before the reload is requested, so further presses end at the check above.
  if (buttonRetry) buttonRetry->setInteractable(false);
  run::PlaySound("click");
  if (Quorvane::SceneLoader* loader = Quorvane::SceneLoader::Instance())
    loader->ReloadScene();
  else
    spdlog::warn("[LevelFailed] There is no SceneLoader: the level cannot be replayed");
}

}  // namespace game
