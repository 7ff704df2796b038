#pragma once
// TurnObstacle: a road piece that spins about its up axis at 60° a second; one piece in three
// shows its pickups.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace game {

class TurnObstacle : public engine::Component {
 public:
  static constexpr const char* TypeName = "TurnObstacle";
  static void Reflect(engine::TypeBuilder<TurnObstacle>& t);

  static constexpr float kDegreesPerSecond = 60.0f;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  engine::Ref<engine::MeshRenderer> model;
  engine::Ref<engine::GameObject> collectables;
  bool isActive = false;
};

}  // namespace game
