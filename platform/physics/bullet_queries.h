#pragma once
// The physics library's filter and result callbacks as the world uses them: layer masks in both
// directions, triggers kept out of the solver's narrowphase, and probes for overlap tests, sweeps,
// ray casts and sphere overlaps. For the physics backend's .cpp files only.
#include <cstdint>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "platform/physics/physics_types.h"

namespace engine {

inline bool isTrigger(const btCollisionObject* object) { return !object->hasContactResponse(); }
inline std::uint32_t layerBits(const btBroadphaseProxy* proxy) {
  return std::uint32_t(proxy->m_collisionFilterGroup);
}
// The body's motion as the world was asked for it (kept in the second user index): a kinematic body
// at rest carries the library's static flag, yet still counts as kinematic for contacts.
inline bool hasStaticMotion(const btCollisionObject* object) {
  return object->getUserIndex2() == int(Motion::Static);
}
inline const btCollisionObject* objectOf(const btBroadphaseProxy* proxy) {
  return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// Broadphase pairs: each body in the other's mask, not two static bodies (neither ever moves), and
// not two solids of which neither is dynamic (no contact can move either). The filter runs when a
// pair first overlaps, so a body whose motion changes is re-added to the world to be filtered anew.
class LayerPairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// The solver needs manifolds of solid pairs only; trigger pairs are tested by the world itself.
class SolidPairDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

// Whether two bodies overlap now (touching at zero distance counts).
bool overlapsNow(btCollisionWorld& world, btCollisionObject* a, btCollisionObject* b);

// Every body that a moving body's shape crosses on its way, where at least one of the two is a trigger.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCollector(const btCollisionObject* mover, std::vector<const btCollisionObject*>& crossed);
  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

 private:
  const btCollisionObject* mover_;
  std::vector<const btCollisionObject*>& crossed_;
};

class MaskedRayQuery : public btCollisionWorld::ClosestRayResultCallback {
 public:
  MaskedRayQuery(const btVector3& from, const btVector3& to, std::uint32_t mask, bool hitTriggers,
                 const btCollisionObject* ignored);
  bool needsCollision(btBroadphaseProxy* proxy) const override;

 private:
  std::uint32_t mask_;
  bool hitTriggers_;
  const btCollisionObject* ignored_;
};

// The world's ray test (btCollisionWorld::rayTest) over the broadphase's two trees, walked with a
// box test at each node against the ray's bounds rather than the library's ray-slab test, which
// makes the walk about twice as dear; a leaf then takes the library's own slab test and shape test. The
// same leaves reach the shape test, in the order the library's walk takes them, so the hits, and
// which of two equal hits a closest-hit query keeps, are the same. `stack` is kept between calls.
void rayTestTrees(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to,
                  btCollisionWorld::RayResultCallback& result, btAlignedObjectArray<const btDbvtNode*>& stack);

// Bodies that a probe object overlaps, triggers included; may list a body more than once.
class MaskedOverlapQuery : public btCollisionWorld::ContactResultCallback {
 public:
  MaskedOverlapQuery(const btCollisionObject* probe, std::uint32_t mask,
                     std::vector<const btCollisionObject*>& found);
  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override;

 private:
  const btCollisionObject* probe_;
  std::uint32_t mask_;
  std::vector<const btCollisionObject*>& found_;
};

}  // namespace engine
