#pragma once
// Obstacle: a hazard (saw, spikes). The first contact takes 30 % of the gun's capacity from the
// squad, ends the run when one stickman is left, and on the bonus road ends it as a win.
#include "platform/core/component.h"

namespace engine {
template <class T>
class TypeBuilder;
class Collider;
}  // namespace engine

namespace game {

class PlayerController;

class Obstacle : public engine::Component {
 public:
  static constexpr const char* TypeName = "Obstacle";
  static void Reflect(engine::TypeBuilder<Obstacle>& t);

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool isActive = false;

 private:
  void EndOnBonusRoad();
  void HurtSquad(PlayerController& squad);
};

}  // namespace game
