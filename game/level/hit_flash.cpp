/*
 * Runs two countdowns, litLeft_ for the meshes and popLeft_ for the label, which Flash starts and
 * Update runs down. Awake must come first: it fills lit_ and stores the label's resting scale.
 * Update pauses itself once both are spent and Flash resumes it, so an object that is not being
 * hit costs no frame work.
 */
#include "game/level/hit_flash.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/scene/mesh_renderer.h"

namespace game {

void HitFlash::Reflect(engine::TypeBuilder<HitFlash>& t) {
  t.field("seconds", &HitFlash::seconds)
      .field("strength", &HitFlash::strength)
      .field("flashColor", &HitFlash::flashColor)
      .field("label", &HitFlash::label)
      .field("popScale", &HitFlash::popScale)
      .field("popSeconds", &HitFlash::popSeconds)
      .property("IsLit", &HitFlash::IsLit)
      .method("Flash", &HitFlash::Flash);
}

void HitFlash::Awake() {
  std::vector<engine::MeshRenderer*> renderers;
  gameObject().GetComponentsInChildren(renderers, true);
  lit_.clear();
  lit_.reserve(renderers.size());
  for (engine::MeshRenderer* renderer : renderers) lit_.push_back({engine::Ref<engine::MeshRenderer>(renderer), {}, {}});
  strength = std::clamp(strength, 0.0f, 1.0f);
  if (label) labelRest_ = label->localScale();
}

void HitFlash::Flash() {
  // A second hit while lit extends the time but keeps the stored colours; reading them again would
  // save the flash colour as the resting one.
  if (!IsLit()) {
    for (Lit& lit : lit_) {
      engine::MeshRenderer* renderer = lit.renderer.get();
      if (!renderer) continue;
      lit.rest = renderer->color();
      lit.shown = glm::vec4(glm::mix(glm::vec3(lit.rest), glm::vec3(flashColor), strength), lit.rest.a);
      renderer->setColor(lit.shown);
    }
  }
  // The floor makes IsLit true after a hit even when seconds is 0.
  litLeft_ = std::max(seconds, 1e-3f);
  resumeUpdates();
  if (label && popSeconds > 0.0f) {
    popLeft_ = popSeconds;
    label->setLocalScale(labelRest_ * popScale);
  }
}

void HitFlash::Update() {
  const float dt = world().time().deltaTime();
  if (IsLit()) {
    litLeft_ -= dt;
    if (!IsLit()) Restore();
  }
  SettleLabel(dt);
  if (!IsLit() && (popLeft_ <= 0.0f || !label)) pauseUpdates();  // until the next Flash
}

void HitFlash::SettleLabel(float dt) {
  if (popLeft_ <= 0.0f || !label) return;
  popLeft_ = std::max(0.0f, popLeft_ - dt);
  // Squaring makes the label shrink fast and then ease in: with popScale 1.35 and half the time
  // left, the scale is 1 + 0.35 * 0.25 = 1.0875.
  const float left = popLeft_ / popSeconds;
  label->setLocalScale(labelRest_ * (1.0f + (popScale - 1.0f) * left * left));
}

void HitFlash::OnDisable() {
  if (IsLit()) Restore();
  litLeft_ = 0.0f;
  // Taking off the whole popSeconds ends a running pop at once, at the resting scale.
  SettleLabel(popSeconds);
}

void HitFlash::Restore() {
  for (const Lit& lit : lit_) {
    engine::MeshRenderer* renderer = lit.renderer.get();
    if (renderer && renderer->color() == lit.shown) renderer->setColor(lit.rest);
  }
}

}  // namespace game
