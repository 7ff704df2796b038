/*
 * Turns the squad's first contact with a trigger box into a single event. Start arms the zone, and
 * isActive then gates every contact until one is accepted or Deactivate disarms it.
 */
#include "game/obstacles/enemy_attack_zone.h"

#include "game/player/player_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"
#include "platform/scene/mesh_renderer.h"
#include "platform/scene/scene_tweens.h"
#include "platform/tween/tween_engine.h"

namespace game {

void EnemyAttackZone::Reflect(engine::TypeBuilder<EnemyAttackZone>& t) {
  t.field("onTriggerEnter", &EnemyAttackZone::onTriggerEnter)
      .field("marker", &EnemyAttackZone::marker)
      .field("markerFadeSeconds", &EnemyAttackZone::markerFadeSeconds)
      .state("boxCollider", &EnemyAttackZone::boxCollider)
      .state("isActive", &EnemyAttackZone::isActive)
      .method("Deactivate", &EnemyAttackZone::Deactivate);
}

void EnemyAttackZone::Awake() {
  boxCollider = GetComponent<engine::BoxCollider>();
  if (!(markerFadeSeconds >= 0.0f)) markerFadeSeconds = 0.0f;  // a negative or NaN fade hides at once
}

void EnemyAttackZone::Start() { isActive = true; }

void EnemyAttackZone::OnTriggerEnter(engine::Collider& other) {
  if (!isActive || !PlayerController::IsSquad(other)) return;
  // Cleared before the event is raised, so that further squad colliders entering, or a handler
  // that leads back here, cannot raise it twice.
  isActive = false;
  onTriggerEnter.Invoke();
}

void EnemyAttackZone::Deactivate() {
  isActive = false;
  if (boxCollider) boxCollider->setEnabled(false);
  engine::MeshRenderer* shown = marker.get();
  if (!shown || !shown->enabled()) return;
  engine::TweenEngine* tweens = world().service<engine::TweenEngine>();
  // A fade needs both a tween engine and a positive duration; otherwise the marker is hidden at
  // once.
  if (!tweens || markerFadeSeconds <= 0.0f) {
    shown->setEnabled(false);
    return;
  }
  // The callback holds its own reference to the marker, not the zone, and tests it because the
  // marker may be gone when the fade ends.
  engine::tweens::fade(*tweens, *shown, 0.0f, markerFadeSeconds).onComplete([gone = marker] {
    if (gone) gone->setEnabled(false);
  });
}

}  // namespace game
