#include "game/obstacles/collectable_stickman.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "game/player/player_controller.h"
#include "game/obstacles/settle_on_road.h"
#include "game/state/quest_ids.h"
#include "game/state/run.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"
#include "platform/physics/scene/rigidbody.h"

namespace game {

namespace {

constexpr float kFallHeight = 2.0f;
constexpr float kReleaseSpread = 0.3f;
constexpr float kGiantForce = 8.0f;
constexpr float kLift = 1.2f;  // upward share of the force
// A stickman thrown off the giant is aimed to come down this far ahead of the running squad,
// within this much of its lane, after this flight time: the squad runs into it.
constexpr float kCatchLead = 4.0f;
constexpr float kCatchSpread = 1.0f;
constexpr float kCatchFlightTime = 0.9f;
constexpr float kRoadHalfWidth = 5.5f;
constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};  // the physics world's

// The launch velocity that carries a body from `from` to `to` in `seconds` under gravity alone.
glm::vec3 BallisticVelocity(glm::vec3 from, glm::vec3 to, float seconds) {
  return (to - from) / seconds - 0.5f * kGravity * seconds;
}

}  // namespace

void CollectableStickman::Reflect(engine::TypeBuilder<CollectableStickman>& t) {
  t.state("rb", &CollectableStickman::rb)
      .state("isActive", &CollectableStickman::isActive)
      .method("Release", &CollectableStickman::Release)
      .method("ReleaseFromGiant", &CollectableStickman::ReleaseFromGiant);
}

// Most pickups wait on the road kinematic, a hundred at a time: those step out of the update pass
// until they come loose.
void CollectableStickman::Update() {
  engine::Rigidbody* body = rb.get();
  if (!body || body->isKinematic) {
    pauseUpdates();
    return;
  }
  SettleOnRoad(*body, transform(), world().time().deltaTime());
}

void CollectableStickman::Awake() { rb = GetComponent<engine::Rigidbody>(); }

void CollectableStickman::Start() {
  if (transform().localPosition().y >= kFallHeight && rb) MakeDynamic();
}

void CollectableStickman::MakeDynamic() {
  rb->setKinematic(false);
  resumeUpdates();
}

void CollectableStickman::OnTriggerEnter(engine::Collider& other) {
  if (!isActive || !PlayerController::IsSquad(other)) return;
  isActive = false;
  PlayerController* squad = PlayerController::InScene();
  if (!squad || !squad->GameRun) return;
  run::Vibrate();
  run::CountQuest(quest::kStickmanPickedUp);
  run::PlaySound("stickman");
  squad->IncreaseStickman();
  gameObject().SetActive(false);
}

void CollectableStickman::Release(float force) {
  transform().setParent(nullptr, true);
  const float r = world().random().range(-kReleaseSpread, kReleaseSpread);
  if (!rb) return;
  MakeDynamic();
  rb->addImpulse(glm::vec3(r * force, kLift * force, force));
}

void CollectableStickman::ReleaseFromGiant() {
  gameObject().SetActive(true);
  transform().setParent(nullptr, true);
  if (!rb) return;
  MakeDynamic();
  const PlayerController* squad = PlayerController::InScene();
  const glm::vec3 from = transform().position();
  if (!squad) {
    rb->addImpulse(glm::vec3(0.0f, kLift * kGiantForce, kGiantForce));
    return;
  }
  const glm::vec3 squadAt = squad->transform().position();
  const float speed = squad->GameRun ? squad->playerSpeed : 0.0f;
  glm::vec3 to = squadAt;
  to.x = std::clamp(squadAt.x + world().random().range(-kCatchSpread, kCatchSpread), -kRoadHalfWidth, kRoadHalfWidth);
  to.z = squadAt.z + speed * kCatchFlightTime + kCatchLead;
  rb->setVelocity(BallisticVelocity(from, to, kCatchFlightTime));
}

}  // namespace game
