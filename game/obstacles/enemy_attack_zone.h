#pragma once
// EnemyAttackZone: the trigger box in front of the boss; the squad entering it raises its event
// once (wired in the scene to the boss's Attack). Its ground marker shows the danger while the zone
// is armed: disarmed (the boss died), the marker fades out over `markerFadeSeconds` and is hidden.
#include "framework/events/scene_event.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class Collider;
class BoxCollider;
class MeshRenderer;
}  // namespace engine

namespace game {

class EnemyAttackZone : public engine::Component {
 public:
  static constexpr const char* TypeName = "EnemyAttackZone";
  static void Reflect(engine::TypeBuilder<EnemyAttackZone>& t);

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Disarms the zone, switches its collider off and fades its marker out.
  void Deactivate();

  Quorvane::SceneEvent onTriggerEnter;
  engine::Ref<engine::MeshRenderer> marker;
  float markerFadeSeconds = 0.4f;
  engine::Ref<engine::BoxCollider> boxCollider;
  bool isActive = false;
};

}  // namespace game
