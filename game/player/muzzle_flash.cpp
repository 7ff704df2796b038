/*
 * Runs on a single countdown that decides both whether the meshes show and how large they are.
 * Flash fills it, and Update drains it, shrinking the meshes until it reaches zero and they are
 * hidden.
 */
#include "game/player/muzzle_flash.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/scene/mesh_renderer.h"

namespace game {

namespace {

constexpr float kSmallest = 0.45f;  // share of its size left when it goes out

}  // namespace

void MuzzleFlash::Reflect(engine::TypeBuilder<MuzzleFlash>& t) {
  t.field("showSeconds", &MuzzleFlash::showSeconds)
      .field("standOff", &MuzzleFlash::standOff)
      .property("IsShown", &MuzzleFlash::IsShown).method("Flash", &MuzzleFlash::Flash);
}

void MuzzleFlash::Awake() {
  std::vector<engine::MeshRenderer*> renderers;
  gameObject().GetComponentsInChildren(renderers, true);
  parts_.assign(renderers.begin(), renderers.end());
  // Update divides by this, and a value of zero would also leave the flash counted as hidden
  // straight after Flash.
  showSeconds = std::max(showSeconds, 1e-3f);
  Show(false);
}

void MuzzleFlash::Flash(glm::vec3 position) {
  engine::Transform& t = transform();
  t.setPosition(position + standOff);
  const float roll = world().random().range(0.0f, 360.0f);
  t.setLocalRotation(glm::angleAxis(glm::radians(roll), glm::vec3(0.0f, 0.0f, 1.0f)));
  t.setLocalScale(glm::vec3(1.0f));
  shownLeft_ = showSeconds;
  Show(true);
}

void MuzzleFlash::Update() {
  if (!IsShown()) return;
  shownLeft_ -= world().time().deltaTime();
  if (!IsShown()) {
    Show(false);
    return;
  }
  // Shrinks in step with the time left: with 0.03 s of 0.06 s remaining the scale is 0.45 + 0.55 *
  // 0.5 = 0.725.
  transform().setLocalScale(glm::vec3(kSmallest + (1.0f - kSmallest) * shownLeft_ / showSeconds));
}

void MuzzleFlash::Show(bool shown) {
  for (const engine::Ref<engine::MeshRenderer>& part : parts_)
    if (part) part->setEnabled(shown);
}

}  // namespace game
