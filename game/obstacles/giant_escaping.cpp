/*
 * Runs a giant that carries hidden stickmen from its first hit to its death or removal. Start
 * fills the load, and each hit goes through DecreaseStamina, which starts the escape and may call
 * Die, before stickmen are released. Update looks ahead for obstacles and then moves the giant
 * while isEscaping is set. That flag is shared: damage sets it, while death and an obstacle clear
 * it.
 */
#include "game/obstacles/giant_escaping.h"

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "game/obstacles/collectable_stickman.h"
#include "game/obstacles/fallen_body.h"
#include "game/level/platform_manager.h"
#include "game/state/quest_ids.h"
#include "game/state/run.h"
#include "game/state/saturating.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"
#include "platform/physics/scene/physics_system.h"
#include "platform/scene/mesh_renderer.h"

namespace game {

namespace {

constexpr float kRayHeight = 1.0f;
constexpr float kRayLength = 3.0f;
constexpr float kShrinkPerDamage = 0.025f;
constexpr float kEscapeYawDegrees = 180.0f;

// The object of the first collider (triggers included) on the ray ahead, or null. The ray starts
// on the axis of the giant's own body, inside it, and so could never hit it: that body is left out
// of the test.
const engine::GameObject* FirstHit(engine::World& world, glm::vec3 origin, glm::vec3 direction,
                                   const engine::Collider* own) {
  auto* system = world.service<engine::PhysicsSystem>();
  if (!system) return nullptr;
  const auto hit = system->Raycast(origin, direction, kRayLength, engine::kAllLayers, true, own);
  return hit ? &hit->collider->gameObject() : nullptr;
}

}  // namespace

void GiantEscaping::Reflect(engine::TypeBuilder<GiantEscaping>& t) {
  t.field("stickmanParent", &GiantEscaping::stickmanParent)
      .field("giant", &GiantEscaping::giant)
      .field("dieMaterial", &GiantEscaping::dieMaterial)
      .field("giantSkin", &GiantEscaping::giantSkin)
      .field("effectPoint", &GiantEscaping::effectPoint)
      .field("animator", &GiantEscaping::animator)
      .field("currentAnimState", &GiantEscaping::currentAnimState)
      .field("stamina", &GiantEscaping::stamina)
      .field("speed", &GiantEscaping::speed)
      .state("isEscaping", &GiantEscaping::isEscaping)
      .state("isDead", &GiantEscaping::isDead)
      .state("stickmans", &GiantEscaping::stickmans)
      .method("Hit", &GiantEscaping::Hit)
      .method("DecreaseStamina", &GiantEscaping::DecreaseStamina)
      .method("ChangeAnimation", &GiantEscaping::ChangeAnimation)
      .method("ReleaseStickman", &GiantEscaping::ReleaseStickman);
}

int GiantEscaping::LoadForLevel(int level) {
  if (level <= 20) return 10;
  if (level <= 40) return 15;
  return 20;
}

void GiantEscaping::Awake() {
  body_ = GetComponent<engine::CapsuleCollider>();
  isEscaping = false;
  isDead = false;
  stickmans.clear();
}

void GiantEscaping::Start() {
  currentAnimState = "idle";
  // Without a platform manager or a template the load stays empty, and hits then release nobody.
  const engine::GameObject* stickmanTemplate = PlatformManager::Exists() ? PlatformManager::Instance()->GetStickmanTemplate() : nullptr;
  if (!stickmanTemplate) return;
  engine::Transform* parent = stickmanParent ? stickmanParent.get() : &transform();
  const int load = LoadForLevel(run::Level());
  // The whole load is created up front and kept inactive, so a hit only has to place and release a
  // copy. A stored level of 25 makes 15 copies.
  for (int i = 0; i < load; ++i) {
    engine::GameObject* copy = world().Instantiate(*stickmanTemplate, parent);
    copy->SetActive(false);
    stickmans.emplace_back(copy->GetComponent<CollectableStickman>());
  }
}

void GiantEscaping::Update() {
  // Looks ahead before moving, and does so even while the giant is still standing.
  VanishAtObstacleAhead();
  if (isEscaping) transform().translate(transform().forward() * (speed * world().time().deltaTime()));
}

void GiantEscaping::VanishAtObstacleAhead() {
  glm::vec3 origin = transform().position();
  // The ray runs at a fixed world height of 1, whatever the height of the giant's own origin.
  origin.y = kRayHeight;
  const engine::GameObject* struck =
      FirstHit(world(), origin, transform().forward(), body_.get());
  // Only the first object on the ray counts, so a nearer one with another tag hides an obstacle
  // behind it.
  if (!struck || (!struck->CompareTag("Obstacle") && !struck->CompareTag("BreakableObstacle"))) return;
  // Cleared because Update carries on after this returns and would otherwise still move the giant
  // in this frame.
  isEscaping = false;
  world().Destroy(&gameObject());
}

void GiantEscaping::Hit(int multiplier) {
  DecreaseStamina(multiplier);
  // Also runs when the hit was deadly: with stamina 2 and multiplier 3, Die comes first and up to
  // three stickmen are still thrown off.
  for (int i = 0; i < multiplier; ++i) ReleaseStickman();
}

void GiantEscaping::DecreaseStamina(int damage) {
  run::Vibrate();
  run::PlaySound("breakable");
  // The flag doubles as the mark of the first hit, so later hits on a running giant neither turn
  // it nor ask for the run state again.
  if (!isEscaping) {
    if (giant) giant->setRotation(glm::angleAxis(glm::radians(kEscapeYawDegrees), glm::vec3(0.0f, 1.0f, 0.0f)));
    ChangeAnimation("run");
    isEscaping = true;
  }
  stamina = saturatingAdd(stamina, -std::int64_t(damage));  // any damage, even INT_MIN, without overflow
  // The scale is set from this hit's damage alone and does not build up: damage 4 gives 1 - 0.025
  // * 4 = 0.9, and a following hit of 2 gives 0.95.
  if (giant) giant->setLocalScale(glm::vec3(1.0f - kShrinkPerDamage * float(damage)));
  if (stamina <= 0) Die();
}

void GiantEscaping::ChangeAnimation(std::string state) {
  // Asking for the current state is ignored, so a repeated request does not call Play again.
  if (isDead || state == currentAnimState) return;
  currentAnimState = state;
  if (animator) animator->Play(state);
}

// Empty references at the front are dropped first, so a call still throws a stickman as long as a
// live one is left in the list.
void GiantEscaping::ReleaseStickman() {
  while (!stickmans.empty() && !stickmans.front()) stickmans.erase(stickmans.begin());
  if (stickmans.empty()) return;
  CollectableStickman* first = stickmans.front().get();
  // Taken off the list before its release, so the next call starts with the following stickman.
  stickmans.erase(stickmans.begin());
  if (effectPoint) first->transform().setPosition(effectPoint->position());
  first->ReleaseFromGiant();
}

void GiantEscaping::Die() {
  run::CountQuest(quest::kGiantDefeated);
  // Must come before isDead is set, since ChangeAnimation refuses any state once the giant is
  // dead.
  ChangeAnimation("die");
  // Stops the forward movement in Update, leaving the body to the fall below.
  isEscaping = false;
  isDead = true;
  if (giantSkin) {
    std::vector<engine::MeshRenderer*> renderers;
    giantSkin->GetComponentsInChildren(renderers, true);
    for (engine::MeshRenderer* renderer : renderers) renderer->setColor(dieMaterial);
  }
  // With its capsule off, the dead giant no longer stands in the way of contacts and rays through
  // that collider.
  if (engine::CapsuleCollider* capsule = body_.get()) capsule->setEnabled(false);
  run::ShakeCamera(run::Impact::Fall);
  // The fall is optional: without a FallenBody on the same object, the giant stays where it died.
  if (auto* fallen = GetComponent<FallenBody>()) fallen->Fall();
}

}  // namespace game
