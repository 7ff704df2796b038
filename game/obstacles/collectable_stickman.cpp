#include "game/obstacles/collectable_stickman.h"

#include "game/player/player_controller.h"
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
constexpr float kGiantSpread = 0.4f;
constexpr float kGiantForce = 8.0f;
constexpr float kLift = 1.2f;  // upward share of the force

}  // namespace

void CollectableStickman::Reflect(engine::TypeBuilder<CollectableStickman>& t) {
  t.state("rb", &CollectableStickman::rb)
      .state("isActive", &CollectableStickman::isActive)
      .method("Release", &CollectableStickman::Release)
      .method("ReleaseFromGiant", &CollectableStickman::ReleaseFromGiant);
}

void CollectableStickman::Awake() { rb = GetComponent<engine::Rigidbody>(); }

void CollectableStickman::Start() {
  if (transform().localPosition().y >= kFallHeight && rb) rb->setKinematic(false);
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
  rb->setKinematic(false);
  rb->addImpulse(glm::vec3(r * force, kLift * force, force));
}

void CollectableStickman::ReleaseFromGiant() {
  gameObject().SetActive(true);
  transform().setParent(nullptr, true);
  const float r = world().random().range(-kGiantSpread, kGiantSpread);
  if (!rb) return;
  rb->setKinematic(false);
  rb->addImpulse(glm::vec3(r * kGiantForce, kLift * kGiantForce, kGiantForce));
}

}  // namespace game
