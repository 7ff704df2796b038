#pragma once
// Rigidbody: makes the colliders of its object move as one body: kinematic (moved by its transform,
// as the squad is) or dynamic (gravity, velocity, impulses; flying bricks and bullets).
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {

template <class T>
class TypeBuilder;
class Collider;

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

  // Colliders enabled before their body's Rigidbody existed, or built while its settings differed,
  // are rebuilt with it; the others keep their bodies, so a pooled object is switched back on, not
  // rebuilt.
  void OnEnable() override;

 private:
  friend class PhysicsSystem;
  template <class Fn>
  void forEachBody(Fn fn) const;
  bool builtWithCurrentSettings(const Collider& c) const;

  glm::vec3 pendingVelocity_{0.0f};
  std::vector<Ref<Collider>> colliders_;  // the colliders whose bodies were made with this body
};

}  // namespace engine
