/*
 * Keeps colliders and physics bodies in step. add builds or revives a body and hooks the collider
 * to its transform; a later move puts the collider in awaiting_, which syncTransforms drains
 * before a step or a query. After stepping, poses flow back to the transforms, and only then are
 * contacts dispatched, so handlers see the new positions. addedAt_ gives both copies a fixed
 * order, and bySlot_ leads from a body back to its collider.
 */
#include "platform/physics/scene/physics_system.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"
#include "platform/physics/scene/rigidbody.h"

namespace engine {

PhysicsSystem::PhysicsSystem(World& world) : world_(world) {
  std::fill(std::begin(layerMasks_), std::end(layerMasks_), kAllLayers);
  world.provide<PhysicsSystem>(this);
  world.addStageHook(FrameStage::Physics, [this] { step(); });
}

PhysicsSystem::~PhysicsSystem() {
  // Synced colliders hold a pointer to this system and would call it on the next transform change,
  // so they are unhooked first. Withdrawing the service then makes later collider callbacks find
  // null and do nothing.
  for (Collider* c : bySlot_)
    if (c) stopSyncing(*c);
  world_.provide<PhysicsSystem>(nullptr);
}

// Sets both directions, since a pair meets only when each mask holds the other's layer. Layer
// numbers wrap at 32, so 33 acts as 1. A body takes its mask when add builds it.
void PhysicsSystem::setLayersMeet(int a, int b, bool meet) {
  auto set = [&](int x, int y) {
    if (meet) layerMasks_[x & 31] |= (1u << (y & 31));
    else layerMasks_[x & 31] &= ~(1u << (y & 31));
  };
  set(a, b);
  set(b, a);
}

void PhysicsSystem::add(Collider& c) {
  if (!c.body_.isNone() && physics_.contains(c.body_)) {
    // A disabled body is not synced: it enters the world where its transform is now.
    Transform& t = c.transform();
    // A shape has its scale built in, so a changed scale needs a new body. refresh clears body_
    // before calling add again, which therefore takes the building path below and cannot loop back
    // here.
    if (t.lossyScale() != c.builtScale_) {
      c.refresh();
      return;
    }
    // Posed before it is enabled, so the body does not enter the world at the place where it was
    // switched off.
    physics_.setPose(c.body_, t.position(), t.rotation());
    physics_.setEnabled(c.body_, true);
    startSyncing(c);
    // Switched back on, a moving body starts as a new one would: still, or at the velocity last set.
    if (const Rigidbody* rb = c.builtWith_.get(); rb && physics_.motion(c.body_) == Motion::Dynamic) {
      physics_.stop(c.body_);
      if (rb->pendingVelocity_ != glm::vec3(0.0f)) physics_.setVelocity(c.body_, rb->pendingVelocity_);
    }
    return;
  }
  Transform& t = c.transform();
  Rigidbody* rb = c.attachedRigidbody();
  BodyDesc d;
  d.shape = c.scaledShape(t.lossyScale());
  // The offset keeps the sign of the scale, unlike the shape: centre x 1 at scale x -2 gives -2,
  // on the mirrored side.
  d.centre = c.center * t.lossyScale();
  d.position = t.position();
  d.rotation = t.rotation();
  d.trigger = c.isTrigger;
  d.layer = c.gameObject().layer();
  d.mask = maskOf(d.layer);
  if (rb) {
    d.motion = rb->isKinematic ? Motion::Kinematic : Motion::Dynamic;
    d.mass = rb->mass;
    d.useGravity = rb->useGravity;
    d.continuous = rb->continuous;
  }
  c.body_ = physics_.addBody(d);
  // Stamps start at 1 and are not reused; a rebuilt body gets a new, later one, while a body that
  // was only disabled keeps its place in the order.
  c.addedAt_ = ++added_;
  if (rb && d.motion == Motion::Dynamic && rb->pendingVelocity_ != glm::vec3(0.0f)) physics_.setVelocity(c.body_, rb->pendingVelocity_);
  c.builtScale_ = t.lossyScale();
  // Wrapped to 0..31 so that the shift in syncTransforms stays defined.
  c.bodyLayer_ = d.layer & 31;
  c.builtWith_ = rb;
  if (rb) {
    c.builtKinematic_ = rb->isKinematic;
    c.builtGravity_ = rb->useGravity;
    c.builtContinuous_ = rb->continuous;
    c.builtMass_ = rb->mass;
    rb->colliders_.push_back(&c);
  }
  startSyncing(c);
  // Index 7 with four slots grows the table to eight, the gaps null.
  if (bySlot_.size() <= c.body_.index) bySlot_.resize(c.body_.index + 1, nullptr);
  bySlot_[c.body_.index] = &c;
}

// Forgets the body everywhere it is known: world, slot table, the rigid body's list (dropping dead
// references on the way) and the transform's chain. A second call finds no body and returns.
void PhysicsSystem::remove(Collider& c) {
  if (c.body_.isNone()) return;
  physics_.removeBody(c.body_);
  bySlot_[c.body_.index] = nullptr;
  c.body_ = BodyId{};
  if (Rigidbody* rb = c.builtWith_.get())
    std::erase_if(rb->colliders_, [&](const Ref<Collider>& r) { return !r || r.get() == &c; });
  c.builtWith_ = nullptr;
  stopSyncing(c);
}

// The body, its slot and its stamp stay, so add can revive it without rebuilding.
void PhysicsSystem::disable(Collider& c) {
  if (c.body_.isNone()) return;
  physics_.setEnabled(c.body_, false);
  stopSyncing(c);
}

// The body has just been posed where the transform is (or made there). Only synced colliders
// listen to transforms, so a transform's listener is always the first collider of its chain.
void PhysicsSystem::startSyncing(Collider& c) {
  // Linking a collider twice would make it its own successor, and walks along the chain would
  // never end.
  if (c.syncedBy_) return;
  Transform& t = c.transform();
  c.syncedBy_ = this;
  // New colliders go in front: after A and then B are synced, the listener is B and B leads to A.
  c.nextOnTransform_ = static_cast<Collider*>(t.listener());
  t.setListener(&c);
  c.syncedVersion_ = t.version();
}

void PhysicsSystem::stopSyncing(Collider& c) {
  if (!c.syncedBy_) return;
  Transform& t = c.transform();
  auto* first = static_cast<Collider*>(t.listener());
  if (first == &c) {
    t.setListener(c.nextOnTransform_);
  } else {
    // With C, B, A chained, taking out B links C to A; taking out C, handled above, makes B the
    // listener.
    for (Collider* before = first; before; before = before->nextOnTransform_)
      if (before->nextOnTransform_ == &c) {
        before->nextOnTransform_ = c.nextOnTransform_;
        break;
      }
  }
  c.nextOnTransform_ = nullptr;
  c.syncedBy_ = nullptr;
  if (c.awaitingSync_) {
    // A collider about to be destroyed must not stay listed, or the next sync would follow a
    // dangling pointer.
    std::erase(awaiting_, &c);
    c.awaitingSync_ = false;
  }
}

void PhysicsSystem::transformMoved(Collider& first) {
  for (Collider* c = &first; c; c = c->nextOnTransform_) {
    // Ten moves between two syncs list a collider once.
    if (c->awaitingSync_) continue;
    c->awaitingSync_ = true;
    awaiting_.push_back(c);
  }
}

void PhysicsSystem::syncTransform(Collider& c) {
  Transform& t = c.transform();
  if (t.lossyScale() != c.builtScale_) {
    // The new body's version is recorded by startSyncing, so returning here leaves nothing stale.
    c.refresh();  // a new shape: rebuilt at the new pose
    return;
  }
  physics_.setPose(c.body_, t.position(), t.rotation());
  c.syncedVersion_ = t.version();
}

// A listed collider whose transform's version is unchanged (its own body wrote it, say) needs
// nothing. Syncing one collider rebuilds at most that one, so the others listed stay as they are.
void PhysicsSystem::syncTransforms(std::uint32_t layers) {
  syncing_.clear();
  // Compacts in place: with layers 0, 3, 0 listed and only layer 0 asked for, the first and third
  // go to syncing_ and the second moves to the front, leaving kept at 1.
  std::size_t kept = 0;
  for (Collider* c : awaiting_) {
    if ((1u << c->bodyLayer_) & layers) {
      // Cleared as it leaves the list, so that a later move can list it again.
      c->awaitingSync_ = false;
      syncing_.push_back(c);
    } else {
      awaiting_[kept++] = c;
    }
  }
  awaiting_.resize(kept);
  std::sort(syncing_.begin(), syncing_.end(), [](const Collider* a, const Collider* b) { return a->addedAt_ < b->addedAt_; });
  for (Collider* c : syncing_)
    if (c->transform().version() != c->syncedVersion_) syncTransform(*c);
}

std::span<Collider* const> PhysicsSystem::collidersWithBodies(const GameObject& root) {
  colliderScratch_.clear();
  root.GetComponentsInChildren(colliderScratch_, true);
  std::erase_if(colliderScratch_, [](const Collider* c) { return c->body_.isNone(); });
  return colliderScratch_;
}

Collider* PhysicsSystem::colliderOf(BodyId body) const {
  // An id from before a removal fails contains, so it cannot find the collider now using that
  // slot. Bodies added directly through bodies() may have no entry, hence the bounds check.
  if (!physics_.contains(body) || body.index >= bySlot_.size()) return nullptr;
  return bySlot_[body.index];
}

void PhysicsSystem::dispatch(Collider& self, Collider& other) {
  Ref<Collider> selfRef(&self), otherRef(&other);
  auto deliver = [&](GameObject& object) {
    // Walked by index with the size read each turn, since a handler may add components and
    // invalidate iterators.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
      Component* c = object.components()[i].get();
      if (!selfRef || !otherRef) return;
      if (c->isActiveAndEnabled()) c->OnTriggerEnter(*otherRef);
    }
  };
  GameObject& own = self.gameObject();
  deliver(own);
  // Reaches a rigid body further up the hierarchy; one on the collider's own object was already
  // covered by the first delivery.
  if (Rigidbody* rb = self.attachedRigidbody(); rb && selfRef && &rb->gameObject() != &own) deliver(rb->gameObject());
}

void PhysicsSystem::step() {
  syncTransforms(kAllLayers);
  // When no sub-step ran, movedBodies still names the bodies of an earlier step, so nothing may be
  // written back.
  if (physics_.step(world_.time().deltaTime()) == 0) return;
  // In the order the colliders were added, as a parent's body is before its children's.
  moved_.clear();
  for (BodyId body : physics_.movedBodies())
    if (Collider* c = colliderOf(body)) moved_.push_back(c);
  std::sort(moved_.begin(), moved_.end(), [](const Collider* a, const Collider* b) { return a->addedAt_ < b->addedAt_; });
  for (Collider* c : moved_) {
    const Pose p = physics_.pose(c->body_);
    Transform& t = c->transform();
    t.setPosition(p.position);
    t.setRotation(p.rotation);
    // The two writes above list the collider as moved. Recording the version they produced makes
    // the next sync skip it instead of posing the body from its own result.
    if (c->syncedBy_) c->syncedVersion_ = t.version();
  }
  // Stays put until the next step, whatever the trigger calls add, remove or disable.
  for (const ContactBegin& pair : physics_.beganContacts()) {
    Collider* a = colliderOf(pair.a);
    Collider* b = colliderOf(pair.b);
    if (!a || !b || !physics_.isEnabled(pair.a) || !physics_.isEnabled(pair.b)) continue;
    Ref<Collider> refA(a), refB(b);
    dispatch(*a, *b);
    // Checked again because the first side's handlers may have destroyed or disabled either
    // collider.
    if (refA && refB && physics_.isEnabled(pair.a) && physics_.isEnabled(pair.b)) dispatch(*b, *a);
  }
}

std::optional<RaycastHit> PhysicsSystem::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 std::uint32_t mask, bool hitTriggers, const Collider* ignored) {
  // Only layers in the mask can be hit, so moves on the others can wait.
  syncTransforms(mask);
  auto hit = physics_.raycast(origin, direction, maxDistance, mask, hitTriggers, ignored ? ignored->body() : BodyId{});
  if (!hit) return std::nullopt;
  Collider* c = colliderOf(hit->body);
  // If the nearest body has no collider the result is empty, even with a collider behind it.
  if (!c) return std::nullopt;
  return RaycastHit{c, hit->point, hit->normal, hit->distance};
}

void PhysicsSystem::OverlapSphere(glm::vec3 centre, float radius, std::uint32_t mask, std::vector<Collider*>& out) {
  syncTransforms(mask);
  out.clear();
  physics_.overlapSphere(centre, radius, mask, scratch_);
  // Keeps the id order of the world's result, leaving out bodies without a collider.
  for (BodyId id : scratch_)
    if (Collider* c = colliderOf(id)) out.push_back(c);
}

}  // namespace engine
