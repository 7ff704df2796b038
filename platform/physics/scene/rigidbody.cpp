#include "platform/physics/scene/rigidbody.h"

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"
#include "platform/physics/scene/physics_system.h"

namespace engine {

namespace {

template <class Fn>
void forEachBody(const Rigidbody& rb, Fn fn) {
  auto* system = rb.world().service<PhysicsSystem>();
  if (!system) return;
  for (Collider* c : system->collidersWithBodies(rb.gameObject()))
    if (c->attachedRigidbody() == &rb) fn(system->bodies(), c->body());
}

}  // namespace

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
  t.field("isKinematic", &Rigidbody::isKinematic)
      .field("useGravity", &Rigidbody::useGravity)
      .field("continuous", &Rigidbody::continuous)
      .field("mass", &Rigidbody::mass)
      .property("velocity", &Rigidbody::velocity, &Rigidbody::setVelocity);
}

glm::vec3 Rigidbody::velocity() const {
  glm::vec3 v = pendingVelocity_;
  forEachBody(*this, [&](PhysicsWorld& w, BodyId id) { v = w.velocity(id); });
  return v;
}

void Rigidbody::setVelocity(glm::vec3 v) {
  pendingVelocity_ = v;
  forEachBody(*this, [&](PhysicsWorld& w, BodyId id) { w.setVelocity(id, v); });
}

void Rigidbody::addImpulse(glm::vec3 impulse) {
  forEachBody(*this, [&](PhysicsWorld& w, BodyId id) { w.applyImpulse(id, impulse); });
}

void Rigidbody::setKinematic(bool kinematic) {
  isKinematic = kinematic;
  forEachBody(*this, [&](PhysicsWorld& w, BodyId id) { w.setMotion(id, kinematic ? Motion::Kinematic : Motion::Dynamic); });
}

void Rigidbody::OnEnable() {
  // Colliders enabled before their body's Rigidbody existed are rebuilt with its motion.
  auto* system = world().service<PhysicsSystem>();
  if (!system) return;
  for (Collider* c : system->collidersWithBodies(gameObject())) c->refresh();
}

}  // namespace engine
