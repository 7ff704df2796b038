#pragma once
// PhysicsSystem: the world's physics service. At the frame's physics stage it copies moved
// transforms into the bodies, steps the physics, writes dynamic bodies back to their transforms and
// dispatches the trigger contacts that began. Queries see transforms moved at any time before them:
// a query first syncs the moved colliders on the layers it asks for. A collider in the world hears
// from its transform when it moves and is listed then, so a sync costs the colliders that moved,
// not every collider of the scene.
#include <optional>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/ref.h"
#include "platform/physics/physics_world.h"

namespace engine {

class World;
class GameObject;
class Collider;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

class PhysicsSystem {
  friend class Collider;

 public:
  // Registers itself as the world's service and hooks its physics stage.
  explicit PhysicsSystem(World& world);
  ~PhysicsSystem();

  PhysicsWorld& bodies() { return physics_; }
  // Layers that meet: by default every layer meets every layer.
  void setLayersMeet(int a, int b, bool meet);
  std::uint32_t maskOf(int layer) const { return layerMasks_[layer & 31]; }

  // `ignored`: a collider the ray starts inside (the caster's own), which could not be hit anyway.
  std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                    std::uint32_t mask = kAllLayers, bool hitTriggers = false,
                                    const Collider* ignored = nullptr);
  void OverlapSphere(glm::vec3 centre, float radius, std::uint32_t mask, std::vector<Collider*>& out);

  // The colliders in the object's hierarchy, inactive ones included, that have a body. The list is
  // reused: it holds until the next call.
  std::span<Collider* const> collidersWithBodies(const GameObject& root);

  void add(Collider& collider);
  // Takes the collider's body out of the world; it keeps the body for when it is switched on again.
  void disable(Collider& collider);
  void remove(Collider& collider);
  void step();

 private:
  // Copies moved transforms into the bodies of the listed colliders on a layer in `layers`, in the
  // order the bodies were made, so that poses reach the library in that order whatever was switched
  // off meanwhile; the listed colliders on other layers wait for a sync that asks for them.
  void syncTransforms(std::uint32_t layers);
  void syncTransform(Collider& c);
  // A collider is synced while its body is in the world: from when it is switched on to when it is
  // switched off or destroyed (every destruction of an awoken component calls OnDestroy).
  void startSyncing(Collider& c);
  void stopSyncing(Collider& c);
  // From a transform's listener: the transform of `first` and of the colliders chained after it moved.
  void transformMoved(Collider& first);
  Collider* colliderOf(BodyId body) const;
  void dispatch(Collider& self, Collider& other);

  World& world_;
  PhysicsWorld physics_;
  // The synced colliders whose transforms moved since their bodies were last posed, in no order;
  // each is marked awaitingSync_ while listed.
  std::vector<Collider*> awaiting_;
  std::vector<Collider*> syncing_;
  std::vector<Collider*> bySlot_;  // every collider with a body, by the body's slot in the physics world
  std::uint64_t added_ = 0;  // colliders given a body so far
  std::vector<Collider*> moved_;
  std::uint32_t layerMasks_[32];
  std::vector<BodyId> scratch_;
  std::vector<Collider*> colliderScratch_;
};

}  // namespace engine
