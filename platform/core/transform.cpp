/*
 * Stores local placement and derives world placement from it through the parent chain. Setters
 * first settle a deferred placement, return early when nothing changes, and otherwise call
 * markDirty, which travels down the subtree; localToWorld travels up and rebuilds only dirty
 * matrices. The settled_ flag lets repeated changes stop at the top of a subtree already marked,
 * so whatever reads a version or cleans a matrix must clear it up the chain through unsettle.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include <glm/gtx/matrix_decompose.hpp>

#include "platform/core/game_object.h"
#include "platform/core/transform_listener.h"
#include "platform/core/world.h"

namespace engine {

namespace {

// translate(p) * rotate(q) * scale(s), built directly: the same numbers (up to the sign of a zero)
// without the two full 4x4 products.
glm::mat4 placementMatrix(glm::vec3 p, glm::quat q, glm::vec3 s) {
  // Scaling from the right multiplies whole columns: a scale of (2, 1, 1) doubles only the first.
  const glm::mat3 r = glm::mat3_cast(q);
  return glm::mat4(glm::vec4(r[0] * s.x, 0.0f), glm::vec4(r[1] * s.y, 0.0f), glm::vec4(r[2] * s.z, 0.0f),
                   glm::vec4(p, 1.0f));
}

// a * b for two placements (bottom rows 0 0 0 1): the terms that multiply those zeros are left out,
// which changes no result.
glm::mat4 composePlacements(const glm::mat4& a, const glm::mat4& b) {
  const auto column = [&](const glm::vec4& c) { return a[0] * c.x + a[1] * c.y + a[2] * c.z; };
  // Only the last column of `b` has a 1 at the bottom, so only it picks up the translation of `a`.
  return glm::mat4(column(b[0]), column(b[1]), column(b[2]), column(b[3]) + a[3]);
}

}  // namespace

glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation())); }

void Transform::setLocalPosition(glm::vec3 p) {
  // Settled before the comparison, so the new value is held against the placement really in force
  // and is not overwritten later by the older, owed one.
  settleDeferred();
  if (p == localPosition_) return;
  localPosition_ = p;
  markDirty();
}

void Transform::setLocalRotation(glm::quat q) {
  settleDeferred();
  // Normalised before comparing: (w 2, 0, 0, 0) becomes (1, 0, 0, 0) and counts as no change on an
  // unturned transform.
  q = UnitRotation(q).value();
  if (q == localRotation_) return;
  localRotation_ = q;
  markDirty();
}

void Transform::setLocalPlacement(glm::vec3 p, UnitRotation q) {
  settleDeferred();
  if (p == localPosition_ && q.value() == localRotation_) return;
  localPosition_ = p;
  localRotation_ = q.value();
  markDirty();
}

void Transform::setLocalScale(glm::vec3 s) {
  settleDeferred();
  if (s == localScale_) return;
  localScale_ = s;
  markDirty();
}

void Transform::setLocalEulerAngles(glm::vec3 degrees) { setLocalRotation(glm::quat(glm::radians(degrees))); }

// Multiplies the local rotations up to the root, parent on the left. Nothing is cached, so the
// cost grows with depth; scale never enters, as it would if the turn were taken from the matrix.
glm::quat Transform::rotation() const {
  glm::quat q = localRotation();
  for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation() * q;
  return q;
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }

// A product axis by axis that leaves out the rotations between levels: (3, 1, 1) under (2, 1, 1)
// gives (6, 1, 1).
glm::vec3 Transform::lossyScale() const {
  glm::vec3 s = localScale();
  for (const Transform* t = parent_; t; t = t->parent_) s *= t->localScale();
  return s;
}

void Transform::setPosition(glm::vec3 p) {
  settleDeferred();
  // Under an unturned parent at (10, 0, 0) with scale 2, world (14, 0, 0) becomes local (2, 0, 0).
  const glm::vec3 local = parent_ ? parent_->inverseTransformPoint(p) : p;
  if (local == localPosition_) return;
  localPosition_ = local;
  markDirty();
}

void Transform::setRotation(glm::quat q) {
  settleDeferred();
  // World rotation is parent times local, so the parent's inverse goes on the left.
  const glm::quat local = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
  if (local == localRotation_) return;
  localRotation_ = local;
  markDirty();
}

void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(glm::quat(glm::radians(degrees))); }

void Transform::lookAt(glm::vec3 target) {
  glm::vec3 dir = target - position();
  // A target at the transform's own position gives no direction, so the rotation stays as it is.
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  glm::vec3 up(0, 1, 0);
  // Within about 2.6 degrees of straight up or down, +Y is nearly parallel to the direction and
  // could not fix the roll.
  if (std::abs(glm::dot(dir, up)) > 0.999f) up = glm::vec3(0, 0, 1);
  // quatLookAt looks down -Z; our forward is +Z.
  setRotation(glm::quatLookAtLH(dir, up));
}

const glm::mat4& Transform::localToWorld() const {
  settleDeferred();
  if (dirty_) {
    const glm::mat4 local = placementMatrix(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? composePlacements(parent_->localToWorld(), local) : local;
    dirty_ = false;
    // This matrix is clean now, so neither this node nor an ancestor may go on claiming that
    // everything below is dirty.
    if (settled_) unsettle();
  }
  return world_;
}

glm::mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

glm::vec3 Transform::transformPoint(glm::vec3 local) const { return glm::vec3(localToWorld() * glm::vec4(local, 1.0f)); }

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const { return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f)); }

void Transform::deferPlacement(DeferredPlacement& writer) {
  if (deferred_ == &writer) return;
  settleDeferred();
  deferred_ = &writer;
  markDirty();
}

void Transform::markDirty() {
  // Raised even when the walk is skipped, so this transform's own count misses no change.
  ++version_;
  if (settled_) return;
  // Called before dirty_ is set: a listener should note the move and read the matrix later, since
  // here it could still get the old one.
  if (listener_) listener_->transformMoved(*this);
  dirty_ = true;
  for (Transform* c : children_) c->markDirty();
  settled_ = true;
}

void Transform::unsettle() const {
  // Can stop at the first node that is not settled: a settled node has only settled ones below it,
  // so nothing above can be settled.
  for (const Transform* t = this; t && t->settled_; t = t->parent_) t->settled_ = false;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  owner_->world().reparent(*this, newParent, worldPositionStays);
}

// Leaves the transform in no list at all; the caller must attach it again, make it a root or
// destroy it.
void Transform::detachFromParent() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
  markDirty();
}

void Transform::attachTo(Transform* newParent) {
  // The new child may have clean matrices below it, which would make the parent's settled_ claim
  // false and stop later changes from reaching them.
  newParent->unsettle();
  parent_ = newParent;
  newParent->children_.push_back(this);
  markDirty();
}

// Takes the first child matching each name and does not go back to try a later one of the same
// name. An empty path returns this transform.
Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject().name() == name) { next = c; break; }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return int(it - parent_->children_.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Taken out first, so the index counts places among the others: moving A to 2 in [A, B, C]
  // inserts it into [B, C] and gives [B, C, A]. An index out of range means last.
  std::erase(siblings, this);
  if (index < 0 || index > int(siblings.size())) index = int(siblings.size());
  siblings.insert(siblings.begin() + index, this);
}

}  // namespace engine
