#pragma once
// Transform: an object's placement. Local position, rotation (quaternion) and scale are stored;
// world values are derived through the parent chain and cached until something above changes.
// Parenting is also the scene hierarchy: children are owned by the world, ordered as siblings.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/deferred_placement.h"
#include "platform/core/object.h"
#include "platform/core/unit_rotation.h"

namespace engine {

class GameObject;
class TransformListener;

class Transform : public Object {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }

  glm::vec3 localPosition() const {
    settleDeferred();
    return localPosition_;
  }
  glm::quat localRotation() const {
    settleDeferred();
    return localRotation_;
  }
  glm::vec3 localScale() const {
    settleDeferred();
    return localScale_;
  }
  glm::vec3 localEulerAngles() const;  // degrees
  void setLocalPosition(glm::vec3 p);
  void setLocalRotation(glm::quat q);
  // Both at once, marking the subtree changed once: equal to setLocalPosition then setLocalRotation.
  void setLocalPlacement(glm::vec3 p, UnitRotation q);
  void setLocalScale(glm::vec3 s);
  void setLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 position() const { return glm::vec3(localToWorld()[3]); }
  glm::quat rotation() const;
  glm::vec3 eulerAngles() const;  // degrees
  glm::vec3 lossyScale() const;
  void setPosition(glm::vec3 p);
  void setRotation(glm::quat q);
  void setEulerAngles(glm::vec3 degrees);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  void translate(glm::vec3 worldDelta) { setPosition(position() + worldDelta); }
  // Turns so that forward (+Z) points at `target`, keeping +Y up.
  void lookAt(glm::vec3 target);

  const glm::mat4& localToWorld() const;
  glm::mat4 worldToLocal() const;
  glm::vec3 transformPoint(glm::vec3 local) const;
  glm::vec3 inverseTransformPoint(glm::vec3 world) const;
  glm::vec3 transformDirection(glm::vec3 local) const { return rotation() * local; }

  Transform* parent() const { return parent_; }
  // Re-parents (nullptr makes it a root of its scene). With worldPositionStays the world placement
  // is kept; otherwise the local values are kept and the world placement follows the new parent.
  void setParent(Transform* newParent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Transform* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // Finds a descendant by a "A/B/C" path of names.
  Transform* find(std::string_view path) const;
  bool isChildOf(const Transform& ancestor) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling() { setSiblingIndex(-1); }
  void setAsFirstSibling() { setSiblingIndex(0); }

  // Counts changes of the world placement, so that mirrors (physics bodies) can sync lazily.
  std::uint32_t version() const {
    settleDeferred();
    if (settled_) unsettle();
    return version_;
  }
  // The listener hears of a change of the world placement (its own or an ancestor's) at least once
  // after every read of version(): a mirror that reads the version when it takes a change in hears
  // of every later one, and of none while it has one still to take in. One listener; null for none.
  void setListener(TransformListener* listener) {
    listener_ = listener;
    unsettle();
  }
  TransformListener* listener() const { return listener_; }

  // The local placement is owed by `writer` until it settles (deferred_placement.h). A placement
  // owed to another writer is settled first, so the last writer's placement is the one that shows.
  // Marks the transform changed now, since the owed placement is what every reader will see.
  void deferPlacement(DeferredPlacement& writer);
  // `writer` no longer owes this placement (a no-op when another one does).
  void endDeferral(const DeferredPlacement& writer) {
    if (deferred_ == &writer) deferred_ = nullptr;
  }

 private:
  friend class World;
  void settleDeferred() const {
    if (deferred_) deferred_->settle();
  }
  void markDirty();
  void unsettle() const;
  void detachFromParent();
  void attachTo(Transform* newParent);

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable glm::mat4 world_{1.0f};
  mutable bool dirty_ = true;
  // This node and all below are dirty, and no version below was read since it last changed:
  // a further change need not walk the subtree, since every observer will see a change anyway.
  mutable bool settled_ = false;
  std::uint32_t version_ = 0;
  DeferredPlacement* deferred_ = nullptr;
  TransformListener* listener_ = nullptr;
};

}  // namespace engine
