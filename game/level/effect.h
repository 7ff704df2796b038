#pragma once
// Effect: a pooled hit effect. Shown at a world position, it plays its particles for
// `showSeconds` (one second unless its template says longer, as debris that rests on the road
// does) and then goes back to its pool.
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

  float showSeconds = 1.0f;
  engine::Ref<engine::ParticleSystem> _particle;
  bool isActive = false;
  float activeTime = 0.0f;
  float maxActiveTime = 1.0f;
};

}  // namespace game
