/*
 * Dresses, scales and flashes the strips of a lane, and lets the lane be passed once. A collider
 * tagged as the player switches isActive off, costs the squad a stickman and then raises
 * OnLanePassed. isActive begins false, so the lane ignores triggers until Start turns it on.
 */
#include "game/level/bonus_lane.h"

#include "game/level/bonus_layout.h"
#include "game/level/bonus_road_info.h"
#include "game/level/color_flash.h"
#include "game/state/run.h"
#include "game/state/run_parts.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"
#include "platform/scene/label3d.h"
#include "platform/scene/mesh_renderer.h"
#include "platform/tween/transform_tweens.h"

namespace game {

void BonusLane::Reflect(engine::TypeBuilder<BonusLane>& t) {
  t.field("lanes", &BonusLane::lanes)
      .state("isActive", &BonusLane::isActive)
      .method("Setup", &BonusLane::Setup)
      .method("Animate", &BonusLane::Animate)
      .method("Highlight", &BonusLane::Highlight);
}

void BonusLane::Start() { isActive = true; }

void BonusLane::Setup(const BonusRoadInfo& info) {
  gameObject().setName(info.RoadName());
  for (const auto& strip : lanes) {
    if (!strip) continue;
    if (auto* renderer = strip->GetComponentInChildren<engine::MeshRenderer>(true)) renderer->setColor(info.Color());
    if (auto* label = strip->GetComponentInChildren<engine::Label3D>(true)) label->setText(bonus::MultiplierText(info.Multiplier()));
  }
  // With a tween service this shrinking takes 0.25 s; it is not instant.
  Animate(false, 0.0f);
}

void BonusLane::Animate(bool show, float delay) {
  engine::TweenEngine* tweens = world().service<engine::TweenEngine>();
  const float to = show ? 1.0f : kHiddenScale;
  for (const auto& strip : lanes) {
    if (!strip) continue;
    // Without the service the strips take their final scale at once and the delay is ignored.
    if (tweens) engine::tweens::scale(*tweens, strip->transform(), to, kAnimateSeconds).ease(engine::Ease::OutBack).delay(delay);
    else strip->transform().setLocalScale(glm::vec3(to));
  }
}

void BonusLane::Highlight() {
  for (const auto& strip : lanes) {
    if (!strip) continue;
    if (auto* renderer = strip->GetComponentInChildren<engine::MeshRenderer>(true)) FlashToWhite(world(), *renderer);
  }
}

void BonusLane::OnTriggerEnter(engine::Collider& other) {
  if (!isActive || !other.gameObject().CompareTag("Player")) return;
  // Cleared before anything else happens, so another entry cannot take a second stickman.
  isActive = false;
  run::Vibrate();
  run::PlaySound("stickman");
  // Without a squad the lane still counts as passed and its listeners are called.
  if (RunSquad* squad = FindRunSquad(world())) squad->DecreaseStickman();
  OnLanePassed.invoke();
}

}  // namespace game
