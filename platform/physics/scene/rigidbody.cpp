/*
 * Carries velocity, impulse and motion changes to the physics bodies of the colliders in
 * colliders_, a list read here but not filled. forEachBody is the shared path, and without a
 * PhysicsSystem it does nothing. OnEnable instead asks the system for colliders and refreshes
 * those whose recorded build settings no longer match the public fields.
 */
#include "platform/physics/scene/rigidbody.h"

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"
#include "platform/physics/scene/physics_system.h"

namespace engine {

template <class Fn>
void Rigidbody::forEachBody(Fn fn) const {
  auto* system = world().service<PhysicsSystem>();
  if (!system) return;
  for (const Ref<Collider>& ref : colliders_)
    if (const Collider* c = ref.get(); c && !c->body().isNone()) fn(system->bodies(), c->body());
}

bool Rigidbody::builtWithCurrentSettings(const Collider& c) const {
  return c.builtWith_.get() == this && c.builtKinematic_ == isKinematic && c.builtGravity_ == useGravity &&
         c.builtContinuous_ == continuous && c.builtMass_ == mass;
}

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
  t.field("isKinematic", &Rigidbody::isKinematic)
      .field("useGravity", &Rigidbody::useGravity)
      .field("continuous", &Rigidbody::continuous)
      .field("mass", &Rigidbody::mass)
      .property("velocity", &Rigidbody::velocity, &Rigidbody::setVelocity);
}

glm::vec3 Rigidbody::velocity() const {
  // Without a body the stored value is the answer; with several, the last in colliders_ order
  // wins.
  glm::vec3 v = pendingVelocity_;
  forEachBody([&](PhysicsWorld& w, BodyId id) { v = w.velocity(id); });
  return v;
}

void Rigidbody::setVelocity(glm::vec3 v) {
  pendingVelocity_ = v;
  forEachBody([&](PhysicsWorld& w, BodyId id) { w.setVelocity(id, v); });
}

void Rigidbody::addImpulse(glm::vec3 impulse) {
  forEachBody([&](PhysicsWorld& w, BodyId id) { w.applyImpulse(id, impulse); });
}

// Writing isKinematic directly leaves existing bodies untouched; this call switches them at once,
// and updating each collider's record keeps OnEnable from refreshing it over this change.
void Rigidbody::setKinematic(bool kinematic) {
  isKinematic = kinematic;
  forEachBody([&](PhysicsWorld& w, BodyId id) { w.setMotion(id, kinematic ? Motion::Kinematic : Motion::Dynamic); });
  // The bodies switched motion in place: they match this body's settings again.
  for (const Ref<Collider>& ref : colliders_)
    if (Collider* c = ref.get()) c->builtKinematic_ = kinematic;
}

void Rigidbody::OnEnable() {
  auto* system = world().service<PhysicsSystem>();
  if (!system) return;
  // Colliders attached to another Rigidbody are left alone.
  for (Collider* c : system->collidersWithBodies(gameObject()))
    if (c->attachedRigidbody() == this && !builtWithCurrentSettings(*c)) c->refresh();
}

}  // namespace engine
