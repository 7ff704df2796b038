#include "platform/physics/bullet_queries.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/box_overlap.h"

namespace engine {

bool LayerPairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const bool meet = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                    (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
  const btCollisionObject* objectA = objectOf(a);
  const btCollisionObject* objectB = objectOf(b);
  if (!meet || (hasStaticMotion(objectA) && hasStaticMotion(objectB))) return false;
  // Two solids of which neither is dynamic never push each other: the solver has no use for the pair.
  const bool unmovableSolids = !isTrigger(objectA) && !isTrigger(objectB) &&
                               objectA->isStaticOrKinematicObject() && objectB->isStaticOrKinematicObject();
  return !unmovableSolids;
}

bool SolidPairDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return !isTrigger(a) && !isTrigger(b) && btCollisionDispatcher::needsCollision(a, b);
}

namespace {
struct PenetrationProbe : btCollisionWorld::ContactResultCallback {
  bool overlapping = false;
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    overlapping = overlapping || point.getDistance() <= 0.0f;
    return 0.0f;
  }
};
}  // namespace

// A shape is a core grown by its margin: a sphere's core is its centre and a capsule's its axis (the
// margin is the radius), a box's core is the box shrunk by its margin, as the library's own pair
// test sees them. Two shapes overlap when their cores are no further apart than their margins
// together: one run of GJK, without the manifold, penetration depth and perturbed extra points the
// library's pair test builds for an answer that is only yes or no. A pair GJK cannot settle takes
// the library's test. Two boxes whose axes line up (the squad against the road, a gate, a wall)
// have their distance read off directly instead.
bool overlapsNow(btCollisionWorld& world, btCollisionObject* a, btCollisionObject* b) {
  const auto* shapeA = static_cast<const btConvexShape*>(a->getCollisionShape());
  const auto* shapeB = static_cast<const btConvexShape*>(b->getCollisionShape());
  const btTransform& poseA = a->getWorldTransform();
  const btTransform& poseB = b->getWorldTransform();
  if (shapeA->getShapeType() == BOX_SHAPE_PROXYTYPE && shapeB->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    const auto* boxA = static_cast<const btBoxShape*>(shapeA);
    const auto* boxB = static_cast<const btBoxShape*>(shapeB);
    if (const std::optional<bool> aligned =
            alignedBoxesOverlap(boxA->getHalfExtentsWithoutMargin(), boxA->getMargin(), poseA,
                                boxB->getHalfExtentsWithoutMargin(), boxB->getMargin(), poseB))
      return *aligned;
  }
  btGjkEpaSolver2::sResults result;
  if (btGjkEpaSolver2::Distance(shapeA, poseA, shapeB, poseB, poseB.getOrigin() - poseA.getOrigin(), result))
    return result.distance <= shapeA->getMargin() + shapeB->getMargin();
  if (result.status == btGjkEpaSolver2::sResults::Penetrating) return true;
  PenetrationProbe probe;
  world.contactPairTest(a, b, probe);
  return probe.overlapping;
}

SweepCollector::SweepCollector(const btCollisionObject* mover,
                               std::vector<const btCollisionObject*>& crossed)
    : mover_(mover), crossed_(crossed) {
  m_collisionFilterGroup = mover->getBroadphaseHandle()->m_collisionFilterGroup;
  m_collisionFilterMask = mover->getBroadphaseHandle()->m_collisionFilterMask;
}

bool SweepCollector::needsCollision(btBroadphaseProxy* proxy) const {
  const btCollisionObject* other = objectOf(proxy);
  return other != mover_ && ConvexResultCallback::needsCollision(proxy) &&
         (isTrigger(mover_) || isTrigger(other));
}

// Keeps the cast going to its end, so every body on the way is listed, not just the first.
btScalar SweepCollector::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) {
  crossed_.push_back(result.m_hitCollisionObject);
  return m_closestHitFraction;
}

MaskedRayQuery::MaskedRayQuery(const btVector3& from, const btVector3& to, std::uint32_t mask,
                               bool hitTriggers, const btCollisionObject* ignored)
    : ClosestRayResultCallback(from, to), mask_(mask), hitTriggers_(hitTriggers), ignored_(ignored) {}

bool MaskedRayQuery::needsCollision(btBroadphaseProxy* proxy) const {
  const btCollisionObject* object = objectOf(proxy);
  return (layerBits(proxy) & mask_) != 0 && (hitTriggers_ || !isTrigger(object)) && object != ignored_;
}

namespace {

// The library's per-leaf step of a world ray test: its slab test on the leaf's bounds (with the
// direction, signs and length worked out as it does), then the mask and the shape.
class RayLeaves : public btDbvt::ICollide {
 public:
  RayLeaves(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result)
      : from_(from), result_(result) {
    fromPose_.setIdentity();
    fromPose_.setOrigin(from);
    toPose_.setIdentity();
    toPose_.setOrigin(to);
    btVector3 direction = to - from;
    direction.normalize();
    for (int i = 0; i < 3; ++i) {
      inverse_[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
      signs_[i] = inverse_[i] < btScalar(0);
    }
    length_ = direction.dot(to - from);
  }

  void Process(const btDbvtNode* leaf) override {
    const btVector3 bounds[2] = {leaf->volume.Mins(), leaf->volume.Maxs()};
    btScalar entry = 1;
    if (!btRayAabb2(from_, inverse_, signs_, bounds, entry, btScalar(0), length_)) return;
    if (result_.m_closestHitFraction == btScalar(0)) return;
    const btBroadphaseProxy* proxy = static_cast<btDbvtProxy*>(leaf->data);  // what the broadphase files
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!result_.needsCollision(object->getBroadphaseHandle())) return;
    btCollisionWorld::rayTestSingle(fromPose_, toPose_, object, object->getCollisionShape(),
                                    object->getWorldTransform(), result_);
  }

 private:
  btVector3 from_;
  btCollisionWorld::RayResultCallback& result_;
  btTransform fromPose_, toPose_;
  btVector3 inverse_;
  unsigned int signs_[3];
  btScalar length_;
};

}  // namespace

void rayTestTrees(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to,
                  btCollisionWorld::RayResultCallback& result, btAlignedObjectArray<const btDbvtNode*>& stack) {
  RayLeaves leaves(from, to, result);
  btVector3 low = from, high = from;
  low.setMin(to);
  high.setMax(to);
  const btDbvtVolume bounds = btDbvtVolume::FromMM(low, high);
  for (const btDbvt& tree : broadphase.m_sets) tree.collideTVNoStackAlloc(tree.m_root, bounds, stack, leaves);
}

MaskedOverlapQuery::MaskedOverlapQuery(const btCollisionObject* probe, std::uint32_t mask,
                                       std::vector<const btCollisionObject*>& found)
    : probe_(probe), mask_(mask), found_(found) {}

bool MaskedOverlapQuery::needsCollision(btBroadphaseProxy* proxy) const {
  return (layerBits(proxy) & mask_) != 0;
}

btScalar MaskedOverlapQuery::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a,
                                             int, int, const btCollisionObjectWrapper* b, int, int) {
  if (point.getDistance() > 0.0f) return 0.0f;
  const btCollisionObject* other = a->getCollisionObject() == probe_ ? b->getCollisionObject()
                                                                       : a->getCollisionObject();
  found_.push_back(other);
  return 0.0f;
}

}  // namespace engine
