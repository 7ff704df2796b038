#pragma once
// Effect: a pooled hit effect. Shown at a world position, it plays its particles for one second
// and then goes back to its pool.
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class ParticleSystem;
}  // namespace engine

namespace game {

class Effect : public engine::Component {
 public:
  static constexpr const char* TypeName = "Effect";
  static void Reflect(engine::TypeBuilder<Effect>& t);

  void OnEnable() override;
  void Update() override;

  // Moves to `position` (world), marks itself shown and plays its particles.
  void ShowEffect(glm::vec3 position);

  engine::Ref<engine::ParticleSystem> _particle;
  bool isActive = false;
  float activeTime = 0.0f;
  float maxActiveTime = 1.0f;
};

}  // namespace game
