#pragma once
// Collider shapes as the physics library's convex shapes; for the physics backend's .cpp files only.
#include <memory>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "platform/physics/physics_types.h"

namespace engine {

// The shape with every size that is not positive and finite raised to a small minimum, with a warning.
ColliderShape checkedShape(const ColliderShape& shape);

std::unique_ptr<btConvexShape> makeBulletShape(const ColliderShape& checked);

// Radius of the largest sphere about the centre that fits inside the shape.
float innerRadius(const ColliderShape& checked);

}  // namespace engine
