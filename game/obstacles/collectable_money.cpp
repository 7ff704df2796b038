/*
 * Pays the squad for touching a money item and lets a block throw the item out. Awake finds the
 * body that Update and Release both rely on. While the body is kinematic Update pauses itself;
 * Release makes it dynamic and resumes the updates that settle it on the road.
 */
#include "game/obstacles/collectable_money.h"

#include "game/obstacles/settle_on_road.h"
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

constexpr float kReleaseSpread = 0.4f;
constexpr float kLift = 1.2f;  // upward share of the force
constexpr int kCoinsPerPickup = 2;

}  // namespace

void CollectableMoney::Reflect(engine::TypeBuilder<CollectableMoney>& t) {
  t.state("rb", &CollectableMoney::rb).method("Release", &CollectableMoney::Release);
}

void CollectableMoney::Awake() { rb = GetComponent<engine::Rigidbody>(); }

// Most pickups wait on the road kinematic, a hundred at a time: those step out of the update pass
// until they come loose.
void CollectableMoney::Update() {
  engine::Rigidbody* body = rb.get();
  if (!body || body->isKinematic) {
    pauseUpdates();
    return;
  }
  SettleOnRoad(*body, transform(), world().time().deltaTime());
}

void CollectableMoney::OnTriggerEnter(engine::Collider& other) {
  if (!PlayerController::IsSquad(other)) return;
  run::CountQuest(quest::kMoneyCollected);
  run::PlaySound("coin");
  run::CollectMoney(kCoinsPerPickup);
  gameObject().SetActive(false);
}

void CollectableMoney::Release(float force) {
  // Detached first, so that hiding the block that held the item does not hide the item.
  transform().setParent(nullptr, true);
  const float r = world().random().range(-kReleaseSpread, kReleaseSpread);
  if (!rb) return;
  rb->setKinematic(false);
  // Update paused itself while the body was kinematic; without this call SettleOnRoad would not
  // run after the throw.
  resumeUpdates();
  // With force 5 and r = 0.2 the impulse is (1, 6, 5).
  rb->addImpulse(glm::vec3(r * force, kLift * force, force));
}

}  // namespace game
