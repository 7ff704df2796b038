/*
 * Turns collider fields into world-scaled shapes and passes enabling, disabling and destruction on
 * to the world's PhysicsSystem, which calls back scaledShape when it builds a body. The service is
 * looked up on each of these calls, and nothing happens when there is none.
 */
#include "platform/physics/scene/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/scene/physics_system.h"
#include "platform/physics/scene/rigidbody.h"

namespace engine {

template <class T>
void Collider::ReflectCollider(TypeBuilder<T>& t) {
  t.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center);
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
  ReflectCollider(t);
  t.field("size", &BoxCollider::size);
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
  ReflectCollider(t);
  t.field("radius", &SphereCollider::radius);
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
  ReflectCollider(t);
  t.field("radius", &CapsuleCollider::radius).field("height", &CapsuleCollider::height);
}

// Half extents, kept from going negative under a mirroring scale: size 1 at scale -2 gives 1.
ColliderShape BoxCollider::scaledShape(glm::vec3 scale) const { return BoxShape{glm::abs(size * scale) * 0.5f}; }

ColliderShape SphereCollider::scaledShape(glm::vec3 scale) const {
  const glm::vec3 s = glm::abs(scale);
  return SphereShape{radius * std::max({s.x, s.y, s.z})};
}

ColliderShape CapsuleCollider::scaledShape(glm::vec3 scale) const {
  const glm::vec3 s = glm::abs(scale);
  const float r = radius * std::max(s.x, s.z);
  // Height is held to at least two radii: radius 0.5 and height 2 at scale (3, 1, 1) give r 1.5
  // and height 3.
  return CapsuleShape{r, std::max(height * s.y, 2.0f * r)};
}

PhysicsSystem* Collider::system() const { return world().service<PhysicsSystem>(); }

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() {
  if (auto* s = system()) s->add(*this);
}

void Collider::OnDisable() {
  if (auto* s = system()) s->disable(*this);
}

void Collider::OnDestroy() {
  if (auto* s = system()) s->remove(*this);
}

// Called from inside the transform's change: nothing of the transform is read here.
void Collider::transformMoved(Transform&) { syncedBy_->transformMoved(*this); }

void Collider::refresh() {
  if (auto* s = system()) {
    // Removal comes first because add reuses a body that still exists. A collider that is switched
    // off stays without one until it is enabled.
    s->remove(*this);
    if (isActiveAndEnabled()) s->add(*this);
  }
}

}  // namespace engine
