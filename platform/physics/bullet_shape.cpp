/*
 * Turns a collider description into a Bullet shape in two stages. checkedShape first repairs the
 * sizes; makeBulletShape and innerRadius then use them untested, so both must be given its result.
 * Each dispatches on the variant through a local functor with one overload per shape, so a new
 * shape type won't compile until all three handle it.
 */
#include "platform/physics/bullet_shape.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <spdlog/spdlog.h>

#include "platform/physics/bullet_convert.h"

namespace engine {

static constexpr float kMinimumSize = 1.0e-3f;

static float checkedSize(float size, const char* what) {
  // The finiteness test also rejects positive infinity, which the comparison alone would let
  // through.
  if (std::isfinite(size) && size >= kMinimumSize) return size;
  spdlog::warn("[PhysicsWorld] Collider {} {} is not a positive size; using {}", what, size, kMinimumSize);
  return kMinimumSize;
}

ColliderShape checkedShape(const ColliderShape& shape) {
  struct Check {
    ColliderShape operator()(const BoxShape& box) const {
      const glm::vec3 h = box.halfExtents;
      return BoxShape{{checkedSize(h.x, "half extent x"), checkedSize(h.y, "half extent y"),
                       checkedSize(h.z, "half extent z")}};
    }
    ColliderShape operator()(const SphereShape& sphere) const {
      return SphereShape{checkedSize(sphere.radius, "radius")};
    }
    ColliderShape operator()(const CapsuleShape& capsule) const {
      const float radius = checkedSize(capsule.radius, "radius");
      const float height = std::isfinite(capsule.height) ? capsule.height : 0.0f;
      // Raised without a warning, so the length taken in makeBulletShape never goes below zero:
      // radius 0.5 with height 0.8 gives height 1.0, in effect a sphere. A height that is not
      // finite arrives here as 0 and ends the same way.
      return CapsuleShape{radius, std::max(height, 2.0f * radius)};
    }
  };
  return std::visit(Check{}, shape);
}

std::unique_ptr<btConvexShape> makeBulletShape(const ColliderShape& checked) {
  struct Make {
    std::unique_ptr<btConvexShape> operator()(const BoxShape& box) const {
      return std::make_unique<btBoxShape>(toBt(box.halfExtents));
    }
    std::unique_ptr<btConvexShape> operator()(const SphereShape& sphere) const {
      return std::make_unique<btSphereShape>(sphere.radius);
    }
    // The library's capsule height is the distance between the centres of its caps.
    std::unique_ptr<btConvexShape> operator()(const CapsuleShape& capsule) const {
      return std::make_unique<btCapsuleShape>(capsule.radius, capsule.height - 2.0f * capsule.radius);
    }
  };
  return std::visit(Make{}, checked);
}

float innerRadius(const ColliderShape& checked) {
  struct Inner {
    float operator()(const BoxShape& box) const {
      // The nearest face limits the sphere: half extents 0.5, 2 and 1 give 0.5.
      return std::min({box.halfExtents.x, box.halfExtents.y, box.halfExtents.z});
    }
    float operator()(const SphereShape& sphere) const { return sphere.radius; }
    float operator()(const CapsuleShape& capsule) const { return capsule.radius; }
  };
  return std::visit(Inner{}, checked);
}

}  // namespace engine
