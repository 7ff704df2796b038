#include "game/obstacles/enemy_attack_zone.h"

#include "game/player/player_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/physics/scene/collider.h"

namespace game {

void EnemyAttackZone::Reflect(engine::TypeBuilder<EnemyAttackZone>& t) {
  t.field("onTriggerEnter", &EnemyAttackZone::onTriggerEnter)
      .state("boxCollider", &EnemyAttackZone::boxCollider)
      .state("isActive", &EnemyAttackZone::isActive)
      .method("Deactivate", &EnemyAttackZone::Deactivate);
}

void EnemyAttackZone::Awake() { boxCollider = GetComponent<engine::BoxCollider>(); }

void EnemyAttackZone::Start() { isActive = true; }

void EnemyAttackZone::OnTriggerEnter(engine::Collider& other) {
  if (!isActive || !PlayerController::IsSquad(other)) return;
  isActive = false;
  onTriggerEnter.Invoke();
}

void EnemyAttackZone::Deactivate() {
  isActive = false;
  if (boxCollider) boxCollider->setEnabled(false);
}

}  // namespace game
