#pragma once
// Rigidbody: makes the colliders of its object move as one body: kinematic (moved by its transform,
// as the squad is) or dynamic (gravity, velocity, impulses; flying bricks and bullets).
#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace engine {

template <class T>
class TypeBuilder;

class Rigidbody : public Component {
 public:
  static constexpr const char* TypeName = "Rigidbody";
  static void Reflect(TypeBuilder<Rigidbody>& t);

  bool isKinematic = false;
  bool useGravity = true;
  bool continuous = false;  // for fast small bodies: sweeps every sub-step so none passes a thin wall
  float mass = 1.0f;

  glm::vec3 velocity() const;
  void setVelocity(glm::vec3 v);
  void addImpulse(glm::vec3 impulse);
  void setKinematic(bool kinematic);

  void OnEnable() override;

 private:
  friend class PhysicsSystem;
  glm::vec3 pendingVelocity_{0.0f};
};

}  // namespace engine
