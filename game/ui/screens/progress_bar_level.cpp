/*
 * Shows how far the player has come along the level, read from the player's z position each frame.
 * Activate fetches the leg lengths from the level and slides the bar in; Deactivate stops the
 * tracking and slides it out. Both use slide, which replaces any running slide, so they may follow
 * each other at once. inFinal is only read here and selects which of the two legs is measured.
 */
#include "game/ui/screens/progress_bar_level.h"

#include <spdlog/spdlog.h>

#include "game/level/platform_manager.h"
#include "game/player/player_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_tweens.h"

namespace game {

namespace {
constexpr float kSlideDuration = 0.25f;
// The bar travels 20 units upwards while it fades in and the same way back while it fades out.
constexpr float kShownY = -140.0f;
constexpr float kHiddenY = -160.0f;
}  // namespace

void ProgressBarLevel::Reflect(engine::TypeBuilder<ProgressBarLevel>& t) {
  using P = ProgressBarLevel;
  t.field("progressSlider", &P::progressSlider)
      .field("inFinal", &P::inFinal)
      .state("isActive", &P::isActive)
      .state("rectTransform", &P::rectTransform)
      .state("canvasGroup", &P::canvasGroup)
      .state("finishDistance", &P::finishDistance)
      .state("treasureDistance", &P::treasureDistance)
      .method("Activate", &P::Activate)
      .method("Deactivate", &P::Deactivate);
}

void ProgressBarLevel::Awake() {
  rectTransform = GetComponent<engine::RectTransform>();
  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!rectTransform || !canvasGroup || !progressSlider)
    spdlog::warn("[ProgressBarLevel] {}: needs a RectTransform, a CanvasGroup and its progressSlider",
                 gameObject().name());
}

void ProgressBarLevel::Start() {
  if (progressSlider) progressSlider->setValue(0.0f);
  // The bar stays invisible until Activate fades it in.
  if (canvasGroup) canvasGroup->setAlpha(0.0f);
}

float ProgressBarLevel::Progress(float z, float start, float length) {
  // A leg without length counts as done from its start onwards, which avoids a division by zero.
  // Otherwise the result is not clamped here: z 150 on a leg from 100 with length 200 gives 0.25,
  // and a z before the start gives a negative value.
  if (length <= 0.0f) return z >= start ? 1.0f : 0.0f;
  return (z - start) / length;
}

void ProgressBarLevel::Update() {
  if (!isActive || !progressSlider) return;
  const PlayerController* player = PlayerController::Instance();
  if (!player) return;
  const float z = player->transform().position().z;
  // treasureDistance is a length measured from the finish, not a position. With a finish of 100
  // and a treasure distance of 40, z 110 reads 0.1 of the final leg's 40 units divided out, that
  // is 10 / 40 = 0.25.
  progressSlider->setValue(inFinal ? Progress(z, finishDistance, treasureDistance) : Progress(z, 0.0f, finishDistance));
}

void ProgressBarLevel::Activate() {
  // The lengths are read once per activation, so a later level needs a new Activate. Without a
  // PlatformManager the earlier values stay.
  if (const PlatformManager* level = PlatformManager::Instance()) {
    finishDistance = level->GetFinishDistance();
    treasureDistance = level->GetTreasureDistance();
  }
  isActive = true;
  slide(0.0f, 1.0f, kHiddenY, kShownY);
}

void ProgressBarLevel::Deactivate() {
  // Clearing the flag first freezes the slider at its last value while the bar fades out.
  isActive = false;
  slide(1.0f, 0.0f, kShownY, kHiddenY);
}

void ProgressBarLevel::slide(float alphaFrom, float alphaTo, float yFrom, float yTo) {
  engine::TweenEngine* tweens = world().service<engine::TweenEngine>();
  if (!tweens || !rectTransform || !canvasGroup) return;
  // Ends this object's earlier tweens, so a quick Activate and Deactivate do not pull the bar both
  // ways.
  tweens->killTarget(gameObject().id());
  // The explicit start value makes each slide begin at its fixed end, even when the one before was
  // cut short.
  engine::tweens::fade(*tweens, *canvasGroup, alphaTo, kSlideDuration).from(alphaFrom);
  const float x = rectTransform->anchoredPosition().x;
  engine::tweens::anchorPos(*tweens, *rectTransform, {x, yTo}, kSlideDuration).from(glm::vec2(x, yFrom));
}

}  // namespace game
