#pragma once
// Colliders on scene objects, mirrored into the physics world. A collider sits on its object's
// transform (scaled by it); it is in the world while it is enabled and its object active.
// Trigger contacts reach OnTriggerEnter of every component on both objects (and on the object of
// an attached Rigidbody), once when the overlap begins.
#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform_listener.h"
#include "platform/physics/physics_types.h"

namespace engine {

template <class T>
class TypeBuilder;
class PhysicsSystem;
class Rigidbody;

class Collider : public Component, private TransformListener {
 public:
  bool isTrigger = false;
  glm::vec3 center{0.0f};

  BodyId body() const { return body_; }
  Rigidbody* attachedRigidbody() const;
  // Re-creates the body after a change of shape, trigger flag or motion.
  void refresh();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  template <class T>
  static void ReflectCollider(TypeBuilder<T>& t);
  // The shape in world units, with the object's scale applied.
  virtual ColliderShape scaledShape(glm::vec3 scale) const = 0;

 private:
  friend class PhysicsSystem;
  friend class Rigidbody;
  PhysicsSystem* system() const;
  // The transform of a synced collider listens through it: through the one synced last, which
  // passes the news on to the others on the same transform, chained from it.
  void transformMoved(Transform& transform) override;
  BodyId body_;
  int bodyLayer_ = 0;  // the layer the body was made with
  // The rigid body the body was made with and its settings then: a pooled object enabled again
  // keeps its body as long as they still hold.
  Ref<Rigidbody> builtWith_;
  bool builtKinematic_ = false;
  bool builtGravity_ = true;
  bool builtContinuous_ = false;
  float builtMass_ = 1.0f;
  std::uint64_t addedAt_ = 0;  // when the body was made, counted by the physics system
  // While the body is in the world: the system syncing it, the transform's version last copied into
  // the body, the next synced collider on the same transform, and whether it is listed as moved.
  PhysicsSystem* syncedBy_ = nullptr;
  std::uint32_t syncedVersion_ = 0;
  Collider* nextOnTransform_ = nullptr;
  bool awaitingSync_ = false;
  glm::vec3 builtScale_{0.0f};
};

class BoxCollider : public Collider {
 public:
  static constexpr const char* TypeName = "BoxCollider";
  static void Reflect(TypeBuilder<BoxCollider>& t);
  glm::vec3 size{1.0f};

 protected:
  ColliderShape scaledShape(glm::vec3 scale) const override;
};

class SphereCollider : public Collider {
 public:
  static constexpr const char* TypeName = "SphereCollider";
  static void Reflect(TypeBuilder<SphereCollider>& t);
  float radius = 0.5f;

 protected:
  ColliderShape scaledShape(glm::vec3 scale) const override;
};

class CapsuleCollider : public Collider {
 public:
  static constexpr const char* TypeName = "CapsuleCollider";
  static void Reflect(TypeBuilder<CapsuleCollider>& t);
  float radius = 0.5f;
  float height = 2.0f;

 protected:
  ColliderShape scaledShape(glm::vec3 scale) const override;
};

}  // namespace engine
