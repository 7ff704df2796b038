// Sections: body slots and the world's parts; adding, removing and configuring bodies; poses and
// velocities; stepping and trigger contacts; queries.
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cassert>

#include <btBulletDynamicsCommon.h>
#include <spdlog/spdlog.h>

#include "platform/physics/bullet_convert.h"
#include "platform/physics/bullet_memory.h"
#include "platform/physics/bullet_queries.h"
#include "platform/physics/bullet_shape.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/overlap_memo.h"
#include "platform/physics/slot_pair.h"
#include "platform/physics/stepped_world.h"
#include "platform/physics/substep_clock.h"

namespace engine {

static constexpr glm::vec3 kEarthGravity{0.0f, -9.81f, 0.0f};
// A continuous body that moved less than this in a sub-step is not swept: the overlap test sees it.
static constexpr float kMinSweepSquared = 1.0e-8f;
// The library's own continuous collision for solid bodies: a sphere this share of the body's inner
// radius is swept once a sub-step moves the body further than the other share.
static constexpr float kCcdSweptShare = 0.9f;
static constexpr float kCcdThresholdShare = 0.5f;

namespace {

inline constexpr std::uint32_t kNotListed = UINT32_MAX;

struct Slot {
  std::uint32_t generation = 1;
  std::unique_ptr<btConvexShape> shape;
  std::unique_ptr<btRigidBody> body;  // null while the slot is free
  glm::vec3 centre{0.0f};
  float innerRadius = 0.0f;
  float mass = 1.0f;
  Motion motion = Motion::Static;
  bool enabled = false;
  bool useGravity = true;
  bool continuous = false;
  // A kinematic body not posed through a whole step rests: the library sees it as a sleeping static
  // body, so its sub-steps cost nothing, until setPose (or any change to it) rouses it.
  bool resting = false;
  bool posed = false;
  // Where the slot stands in the world's list of moving bodies of its motion (every enabled dynamic
  // body; the enabled kinematic bodies not at rest), so that per-step work walks those bodies only.
  std::uint32_t listed = kNotListed;
  // The step count at which the body last moved by itself (a dynamic body awake in that step).
  std::uint64_t movedInStep = 0;
  // The count of overlap passes run when the body last moved (posed, made, or awake in a sub-step).
  std::uint64_t movedAfterPass = 0;
  int group = 1;
  int mask = -1;
  std::uint64_t userValue = 0;
};

struct SweepStart {
  std::uint32_t slot;
  btVector3 origin;
};

// The collision pools are sized to what the game keeps at once, with room to spare (the heaviest
// level's most, sampled over whole plays: 118 contact manifolds and as many pair algorithms);
// past that the physics library takes more from the heap. Its default, 4096 of each, is 4.4 MiB,
// all of it written when the world is made.
btDefaultCollisionConstructionInfo collisionPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = 512;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return pools;
}

}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration configuration{collisionPools()};
  SolidPairDispatcher dispatcher{&configuration};
  LayerPairFilter pairFilter;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;

  std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stands for "none"
  std::vector<std::uint32_t> freeSlots;
  // The only bodies a step has to look at.
  MovingBodies moving;
  SteppedWorld world{&dispatcher, &broadphase, &solver, &configuration, moving};
  std::uint64_t stepCount = 0;
  std::vector<BodyId> moved;  // the dynamic bodies awake in the last step, in slot order

  SubstepClock clock{kFixedStep, kMaxSubSteps};
  ContactTracker tracker;
  std::uint64_t overlapPasses = 0;
  OverlapMemo overlapMemo;
  std::vector<ContactTracker::Pair> newPairs;
  std::vector<ContactBegin> began;
  std::vector<SweepStart> sweepStarts;
  std::vector<const btCollisionObject*> found;
  btAlignedObjectArray<const btDbvtNode*> rayStack;  // the ray walk's, kept so a ray allocates nothing

  Impl() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    world.setGravity(toBt(kEarthGravity));
    // Only moving bodies need fresh bounds each sub-step; setPose refreshes the others.
    world.setForceUpdateAllAabbs(false);
  }

  ~Impl() {
    for (Slot& slot : slots)
      if (slot.body && slot.enabled) takeOut(slot);
  }

  Slot* find(BodyId id) {
    if (id.isNone() || id.index >= slots.size()) return nullptr;
    Slot& slot = slots[id.index];
    return slot.body && slot.generation == id.generation ? &slot : nullptr;
  }

  Slot* expect(BodyId id) {
    Slot* slot = find(id);
    assert(slot && "a physics body id was used after its body was removed, or was never added");
    return slot;
  }

  BodyId idOf(const btCollisionObject* object) const {
    const auto index = std::uint32_t(object->getUserIndex());
    return {index, slots[index].generation};
  }

  std::uint32_t allocateSlot() {
    if (freeSlots.empty()) {
      slots.emplace_back();
      return std::uint32_t(slots.size() - 1);
    }
    const std::uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    return index;
  }

  // The library files a body as moving or not when it is added, so a body always enters and leaves
  // the world with the flags of its own motion, never resting.
  void addToWorld(Slot& slot) {
    rouse(slot);
    world.addRigidBody(slot.body.get(), slot.group, slot.mask);
    wake(slot);
    list(slot);
  }

  void takeOut(Slot& slot) {
    rouse(slot);
    world.removeRigidBody(slot.body.get());
    unlist(slot);
  }

  std::vector<btRigidBody*>* listOf(const Slot& slot) {
    if (slot.motion == Motion::Dynamic) return &moving.dynamic;
    if (slot.motion == Motion::Kinematic) return &moving.kinematic;
    return nullptr;
  }

  void list(Slot& slot) {
    std::vector<btRigidBody*>* bodies = listOf(slot);
    if (!bodies || slot.listed != kNotListed) return;
    slot.listed = std::uint32_t(bodies->size());
    bodies->push_back(slot.body.get());
  }

  void unlist(Slot& slot) {
    std::vector<btRigidBody*>* bodies = listOf(slot);
    if (!bodies || slot.listed == kNotListed) return;
    btRigidBody* last = bodies->back();
    (*bodies)[slot.listed] = last;
    slots[std::uint32_t(last->getUserIndex())].listed = slot.listed;
    bodies->pop_back();
    slot.listed = kNotListed;
  }

  // A dynamic body moves in a step if it is awake at its start or at the end of any sub-step: one
  // woken by a contact moves in the sub-step that woke it, one falling asleep in its last one.
  void markAwakeDynamics() {
    for (const btRigidBody* body : moving.dynamic)
      if (body->isActive()) slots[std::uint32_t(body->getUserIndex())].movedInStep = stepCount;
  }

  // Static bodies stay asleep: the library then skips their bounds and their pairs with each other.
  void wake(Slot& slot) {
    rouse(slot);
    if (slot.motion != Motion::Static) slot.body->activate(true);
  }

  // Only the flags change: the body keeps its broadphase pairs, so trigger contacts in progress carry
  // on, and the pair filter reads the body's own motion, not these flags. A resting body leaves the
  // moving list; only an enabled kinematic body is ever put to rest.
  void putToRest(Slot& slot) {
    btRigidBody& body = *slot.body;
    body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT) |
                           btCollisionObject::CF_STATIC_OBJECT);
    body.forceActivationState(ISLAND_SLEEPING);
    slot.resting = true;
    unlist(slot);
  }

  void rouse(Slot& slot) {
    if (!slot.resting) return;
    btRigidBody& body = *slot.body;
    body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                           btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(DISABLE_DEACTIVATION);
    slot.resting = false;
    list(slot);
  }

  // After a step: kinematic bodies that no setPose reached since the previous step go to rest. From
  // the back, as a body put to rest takes the list's last one into its place.
  void restUnposedKinematics() {
    for (std::size_t i = moving.kinematic.size(); i-- > 0;) {
      Slot& slot = slots[std::uint32_t(moving.kinematic[i]->getUserIndex())];
      if (!slot.posed) putToRest(slot);
      slot.posed = false;
    }
  }

  void applyGravity(Slot& slot) {
    btRigidBody& body = *slot.body;
    if (slot.useGravity) {
      body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(slot.motion == Motion::Dynamic ? world.getGravity() : btVector3(0, 0, 0));
    } else {
      body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(btVector3(0, 0, 0));
    }
  }

  // Mass, flags, sleeping and continuous collision for the slot's motion; the body is out of the world.
  void applyMotion(Slot& slot) {
    rouse(slot);
    btRigidBody& body = *slot.body;
    body.setUserIndex2(int(slot.motion));
    const int flags = body.getCollisionFlags() &
                      ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (slot.motion == Motion::Dynamic) {
      if (!(std::isfinite(slot.mass) && slot.mass > 0.0f)) {
        spdlog::warn("[PhysicsWorld] Dynamic body mass {} is not positive; using 1", slot.mass);
        slot.mass = 1.0f;
      }
      btVector3 inertia(0, 0, 0);
      slot.shape->calculateLocalInertia(slot.mass, inertia);
      body.setMassProps(slot.mass, inertia);
      body.setCollisionFlags(flags);
      body.forceActivationState(ACTIVE_TAG);
    } else {
      const bool kinematic = slot.motion == Motion::Kinematic;
      body.setMassProps(0.0f, btVector3(0, 0, 0));
      body.setCollisionFlags(flags | (kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                : btCollisionObject::CF_STATIC_OBJECT));
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      // A kinematic body that fell asleep would stop meeting static bodies.
      body.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    }
    body.updateInertiaTensor();
    applyGravity(slot);
    const bool libraryCcd = slot.continuous && slot.motion == Motion::Dynamic && body.hasContactResponse();
    body.setCcdMotionThreshold(libraryCcd ? kCcdThresholdShare * slot.innerRadius : 0.0f);
    body.setCcdSweptSphereRadius(libraryCcd ? kCcdSweptShare * slot.innerRadius : 0.0f);
  }

  void subStep() {
    sweepStarts.clear();
    for (const btRigidBody* body : moving.dynamic) {
      const auto index = std::uint32_t(body->getUserIndex());
      if (slots[index].continuous) sweepStarts.push_back({index, body->getWorldTransform().getOrigin()});
    }
    world.stepSimulation(btScalar(kFixedStep), 0, btScalar(kFixedStep));
    // Every body the sub-step moved (integrated, or pushed apart by the solver) is awake after it.
    for (const btRigidBody* body : moving.dynamic)
      if (body->isActive()) slots[std::uint32_t(body->getUserIndex())].movedAfterPass = overlapPasses;
    // The step found its pairs before it moved the bodies; find them again where the bodies are now.
    world.updateAabbs();
    world.computeOverlappingPairs();
    markOverlappingPairs();
    markSweptPairs();
    newPairs.clear();
    tracker.endPass(newPairs);
    for (const ContactTracker::Pair& pair : newPairs)
      began.push_back({{pair.low, slots[pair.low].generation}, {pair.high, slots[pair.high].generation}});
    markAwakeDynamics();
  }

  // A pair of which neither body moved since its last test keeps that test's answer.
  void markOverlappingPairs() {
    overlapMemo.beginPass(++overlapPasses);
    btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
      auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
      auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
      if (!isTrigger(a) && !isTrigger(b)) continue;
      const auto slotA = std::uint32_t(a->getUserIndex());
      const auto slotB = std::uint32_t(b->getUserIndex());
      const std::uint64_t key = slotPairKey(slotA, slotB);
      const std::uint64_t lastMove = std::max(slots[slotA].movedAfterPass, slots[slotB].movedAfterPass);
      std::optional<bool> overlapping = overlapMemo.recall(key, lastMove);
      if (!overlapping) {
        overlapping = overlapsNow(world, a, b);
        overlapMemo.remember(key, *overlapping);
      }
      if (*overlapping) tracker.markOverlap(slotA, slotB);
    }
    overlapMemo.endPass();
  }

  // What a continuous body crossed between its pose before the sub-step and its pose now.
  void markSweptPairs() {
    for (const SweepStart& start : sweepStarts) {
      const Slot& slot = slots[start.slot];
      const btTransform to = slot.body->getWorldTransform();
      if ((to.getOrigin() - start.origin).length2() < kMinSweepSquared) continue;
      found.clear();
      SweepCollector collector(slot.body.get(), found);
      world.convexSweepTest(slot.shape.get(), btTransform(to.getBasis(), start.origin), to, collector);
      for (const btCollisionObject* other : found)
        tracker.markOverlap(start.slot, std::uint32_t(other->getUserIndex()));
    }
  }
};

// The library's heap is the pool from before its first allocation on.
PhysicsWorld::PhysicsWorld() : impl_((bullet_memory::install(), std::make_unique<Impl>())) {}
PhysicsWorld::~PhysicsWorld() = default;
PhysicsWorld::PhysicsWorld(PhysicsWorld&&) noexcept = default;
PhysicsWorld& PhysicsWorld::operator=(PhysicsWorld&&) noexcept = default;

BodyId PhysicsWorld::addBody(const BodyDesc& desc) {
  Impl& w = *impl_;
  int layer = desc.layer;
  if (layer < 0 || layer >= kLayerCount) {
    spdlog::warn("[PhysicsWorld] Layer {} is outside 0..{}; using layer 0", layer, kLayerCount - 1);
    layer = 0;
  }
  const std::uint32_t index = w.allocateSlot();
  Slot& slot = w.slots[index];
  const ColliderShape shape = checkedShape(desc.shape);
  slot.shape = makeBulletShape(shape);
  slot.innerRadius = innerRadius(shape);
  slot.centre = isFinite(desc.centre) ? desc.centre : glm::vec3(0.0f);
  slot.mass = desc.mass;
  slot.motion = desc.motion;
  slot.enabled = false;
  slot.useGravity = desc.useGravity;
  slot.continuous = desc.continuous;
  slot.resting = false;
  slot.posed = false;
  slot.listed = kNotListed;
  slot.movedInStep = 0;
  slot.movedAfterPass = w.overlapPasses;
  slot.group = int(1u << layer);
  slot.mask = int(desc.mask);
  slot.userValue = desc.userValue;

  slot.body = std::make_unique<btRigidBody>(
      btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, slot.shape.get()));
  slot.body->setUserIndex(int(index));
  if (desc.trigger)
    slot.body->setCollisionFlags(slot.body->getCollisionFlags() |
                                 btCollisionObject::CF_NO_CONTACT_RESPONSE);
  w.applyMotion(slot);
  const BodyId id{index, slot.generation};
  setPose(id, desc.position, desc.rotation);
  setEnabled(id, desc.enabled);
  return id;
}

void PhysicsWorld::removeBody(BodyId id) {
  Impl& w = *impl_;
  Slot* slot = w.find(id);
  if (!slot) return;
  if (slot->enabled) w.takeOut(*slot);
  w.tracker.forget(id.index);
  slot->body.reset();
  slot->shape.reset();
  slot->generation = slot->generation + 1 == 0 ? 1 : slot->generation + 1;
  w.freeSlots.push_back(id.index);
}

bool PhysicsWorld::contains(BodyId id) const { return impl_->find(id) != nullptr; }

void PhysicsWorld::setEnabled(BodyId id, bool enabled) {
  Slot* slot = impl_->expect(id);
  if (!slot || slot->enabled == enabled) return;
  slot->enabled = enabled;
  if (enabled) {
    impl_->addToWorld(*slot);
  } else {
    impl_->takeOut(*slot);
    impl_->tracker.forget(id.index);
  }
}

bool PhysicsWorld::isEnabled(BodyId id) const {
  const Slot* slot = impl_->find(id);
  return slot && slot->enabled;
}

void PhysicsWorld::setMotion(BodyId id, Motion motion) {
  Slot* slot = impl_->expect(id);
  if (!slot || slot->motion == motion) return;
  if (slot->enabled) impl_->takeOut(*slot);
  slot->motion = motion;
  impl_->applyMotion(*slot);
  if (slot->enabled) impl_->addToWorld(*slot);
}

Motion PhysicsWorld::motion(BodyId id) const {
  const Slot* slot = impl_->expect(id);
  return slot ? slot->motion : Motion::Static;
}

std::uint64_t PhysicsWorld::userValue(BodyId id) const {
  const Slot* slot = impl_->expect(id);
  return slot ? slot->userValue : 0;
}

void PhysicsWorld::setPose(BodyId id, glm::vec3 position, glm::quat rotation) {
  Slot* slot = impl_->expect(id);
  if (!slot) return;
  if (!isFinite(position) || !isFinite(rotation) || glm::length(rotation) < 1.0e-6f) {
    spdlog::warn("[PhysicsWorld] Ignoring a pose that is not finite for body {}", id.index);
    return;
  }
  rotation = glm::normalize(rotation);
  const btTransform transform(toBt(rotation), toBt(position + rotation * slot->centre));
  btRigidBody& body = *slot->body;
  body.setWorldTransform(transform);
  body.setInterpolationWorldTransform(transform);
  slot->posed = true;
  slot->movedAfterPass = impl_->overlapPasses;
  if (!slot->enabled) return;
  impl_->world.updateSingleAabb(&body);
  impl_->wake(*slot);
}

Pose PhysicsWorld::pose(BodyId id) const {
  const Slot* slot = impl_->expect(id);
  if (!slot) return {};
  const btTransform& transform = slot->body->getWorldTransform();
  const glm::quat rotation = toGlm(transform.getRotation());
  return {toGlm(transform.getOrigin()) - rotation * slot->centre, rotation};
}

void PhysicsWorld::setVelocity(BodyId id, glm::vec3 velocity) {
  Slot* slot = impl_->expect(id);
  if (!slot || slot->motion != Motion::Dynamic) return;
  if (!isFinite(velocity)) {
    spdlog::warn("[PhysicsWorld] Ignoring a velocity that is not finite for body {}", id.index);
    return;
  }
  btRigidBody& body = *slot->body;
  body.setLinearVelocity(toBt(velocity));
  // Only a speed the body could not sleep at wakes it (or keeps it awake): a body slowed a little
  // every frame keeps counting towards sleep and comes to rest instead of being held awake.
  const float sleepSpeed = body.getLinearSleepingThreshold();
  if (toBt(velocity).length2() >= sleepSpeed * sleepSpeed) body.activate(true);
}

glm::vec3 PhysicsWorld::velocity(BodyId id) const {
  const Slot* slot = impl_->expect(id);
  return slot && slot->motion == Motion::Dynamic ? toGlm(slot->body->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::applyImpulse(BodyId id, glm::vec3 impulse) {
  Slot* slot = impl_->expect(id);
  if (!slot || slot->motion != Motion::Dynamic) return;
  if (!isFinite(impulse)) {
    spdlog::warn("[PhysicsWorld] Ignoring an impulse that is not finite for body {}", id.index);
    return;
  }
  slot->body->applyCentralImpulse(toBt(impulse));
  slot->body->activate(true);
}

void PhysicsWorld::stop(BodyId id) {
  Slot* slot = impl_->expect(id);
  if (!slot) return;
  btRigidBody& body = *slot->body;
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
  body.setInterpolationAngularVelocity(btVector3(0, 0, 0));
  body.clearForces();
}

void PhysicsWorld::setUseGravity(BodyId id, bool useGravity) {
  Slot* slot = impl_->expect(id);
  if (!slot) return;
  slot->useGravity = useGravity;
  impl_->applyGravity(*slot);
  impl_->wake(*slot);
}

void PhysicsWorld::setGravity(glm::vec3 gravity) {
  if (!isFinite(gravity)) {
    spdlog::warn("[PhysicsWorld] Ignoring a gravity that is not finite");
    return;
  }
  impl_->world.setGravity(toBt(gravity));
}

int PhysicsWorld::step(float dt) {
  Impl& w = *impl_;
  w.began.clear();
  const int steps = w.clock.advance(dt);
  if (steps == 0) return 0;
  ++w.stepCount;
  w.world.beginStep();
  w.markAwakeDynamics();
  for (int i = 0; i < steps; ++i) w.subStep();
  w.restUnposedKinematics();
  w.moved.clear();
  for (const btRigidBody* body : w.moving.dynamic) {
    const auto index = std::uint32_t(body->getUserIndex());
    if (w.slots[index].movedInStep == w.stepCount) w.moved.push_back({index, w.slots[index].generation});
  }
  std::sort(w.moved.begin(), w.moved.end());
  return steps;
}

std::span<const BodyId> PhysicsWorld::movedBodies() const { return impl_->moved; }

std::span<const ContactBegin> PhysicsWorld::beganContacts() const { return impl_->began; }

std::optional<RayHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            std::uint32_t mask, bool hitTriggers, BodyId ignored) const {
  const bool usable = isFinite(origin) && isFinite(direction) && glm::length(direction) > 1.0e-6f;
  assert(usable && "a ray needs a finite origin and a non-zero finite direction");
  if (!usable || !(maxDistance > 0.0f)) return std::nullopt;
  const float distance = std::min(maxDistance, kMaxRayDistance);
  const btVector3 from = toBt(origin);
  const btVector3 to = toBt(origin + glm::normalize(direction) * distance);
  const Slot* skipped = ignored.isNone() ? nullptr : impl_->find(ignored);
  MaskedRayQuery query(from, to, mask, hitTriggers, skipped ? skipped->body.get() : nullptr);
  rayTestTrees(impl_->broadphase, from, to, query, impl_->rayStack);
  if (!query.hasHit()) return std::nullopt;
  return RayHit{impl_->idOf(query.m_collisionObject), toGlm(query.m_hitPointWorld),
                toGlm(query.m_hitNormalWorld.normalized()), query.m_closestHitFraction * distance};
}

void PhysicsWorld::overlapSphere(glm::vec3 centre, float radius, std::uint32_t mask,
                                 std::vector<BodyId>& out) const {
  out.clear();
  if (!isFinite(centre) || !std::isfinite(radius) || radius < 0.0f) {
    spdlog::warn("[PhysicsWorld] Ignoring a sphere overlap with radius {} that is not usable", radius);
    return;
  }
  btSphereShape shape(std::max(radius, 1.0e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(centre)));
  std::vector<const btCollisionObject*>& found = impl_->found;
  found.clear();
  MaskedOverlapQuery query(&probe, mask, found);
  impl_->world.contactTest(&probe, query);
  for (const btCollisionObject* object : found) out.push_back(impl_->idOf(object));
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace engine
