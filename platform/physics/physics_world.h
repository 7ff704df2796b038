#pragma once
// A world of collision bodies addressed by generation-checked ids: solid and trigger colliders,
// static, kinematic and dynamic motion, layers with masks, trigger contacts, ray casts and sphere
// overlaps. Time moves in fixed sub-steps (kFixedStep, at most kMaxSubSteps per step): one per
// frame at the game's 60 frames a second. Fast bodies sweep each sub-step (continuous collision), so
// a longer sub-step lets nothing pass a thin obstacle; the cap keeps the longest step at 1/15 s.
//
// Two bodies meet when each one's mask holds the other's layer; queries test the query's mask only.
//
// Trigger contacts: after every sub-step the world tests which pairs actually overlap (at least one
// of the two a trigger, both enabled, not both static, each in the other's mask); continuous bodies
// also count what their sweep crossed during that sub-step. A pair begins when it overlaps and did
// not at the previous sub-step. Disabling or removing a body forgets its pairs, so a body enabled
// again while it still overlaps begins those contacts again.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/physics_types.h"

namespace engine {

class PhysicsWorld {
 public:
  static constexpr double kFixedStep = 1.0 / 60.0;
  static constexpr int kMaxSubSteps = 4;
  static constexpr float kMaxRayDistance = 1.0e5f;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(PhysicsWorld&&) noexcept;
  PhysicsWorld& operator=(PhysicsWorld&&) noexcept;

  BodyId addBody(const BodyDesc& desc);
  // Removing a none or already removed id does nothing.
  void removeBody(BodyId id);
  bool contains(BodyId id) const;

  // Moves the body at once, for queries as for the next step; a dynamic body keeps its velocity.
  void setPose(BodyId id, glm::vec3 position, glm::quat rotation);
  Pose pose(BodyId id) const;

  // A disabled body is out of the world: it is not simulated, queried or reported, and keeps its pose.
  void setEnabled(BodyId id, bool enabled);
  bool isEnabled(BodyId id) const;

  // Switches between static, kinematic and dynamic; contacts in progress carry on.
  void setMotion(BodyId id, Motion motion);
  Motion motion(BodyId id) const;

  // Velocity and impulses move dynamic bodies only. A velocity at or above the body's sleeping speed
  // wakes it; a slower one neither wakes a resting body nor holds an awake one from rest.
  void setVelocity(BodyId id, glm::vec3 velocity);
  glm::vec3 velocity(BodyId id) const;
  void applyImpulse(BodyId id, glm::vec3 impulse);
  // Stills a body as a new one stands: no linear or angular velocity, no pending forces.
  void stop(BodyId id);
  void setUseGravity(BodyId id, bool useGravity);
  void setGravity(glm::vec3 gravity);

  std::uint64_t userValue(BodyId id) const;

  // Advances by `dt` seconds in fixed sub-steps and returns how many ran (0 for NaN, zero or less).
  int step(float dt);

  // The bodies that moved by themselves during the last step that ran, in id order: the dynamic
  // bodies awake in it. Sleeping, static and kinematic bodies never do, so their poses need no
  // reading back. Valid until the next step; a body removed meanwhile no longer resolves.
  std::span<const BodyId> movedBodies() const;

  // Pairs that began during the last step, each once. Valid until the next step; a caller that
  // disables or removes bodies while walking it skips entries whose body is no longer enabled.
  std::span<const ContactBegin> beganContacts() const;

  // The nearest body whose layer is in `mask` along the ray; triggers only when `hitTriggers`. A body
  // the ray starts inside is not hit. `ignored` is not tested at all: a caster casting from inside
  // its own body names it, since finding that the ray starts inside costs a full shape test.
  std::optional<RayHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                std::uint32_t mask, bool hitTriggers, BodyId ignored = {}) const;
  // Every enabled body, triggers included, on a layer in `mask` that the sphere overlaps; `out` is
  // cleared first and filled in id order.
  void overlapSphere(glm::vec3 centre, float radius, std::uint32_t mask,
                     std::vector<BodyId>& out) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
