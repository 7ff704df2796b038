#pragma once
// TreasureChest: the chest behind the final platform; reached by the squad it opens and ends the
// run with the treasure reward.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class Collider;
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

class TreasureChest : public engine::Component {
 public:
  static constexpr const char* TypeName = "TreasureChest";
  static void Reflect(engine::TypeBuilder<TreasureChest>& t);

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<engine::Animator> chestAnimator;
  engine::Ref<engine::ParticleSystem> chestVfx;
  bool isActive = false;
};

}  // namespace game
