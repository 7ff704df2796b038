/*
 * Passes the three collider types and then the rigid body type to registerType, one call for each
 * type.
 */
#include "platform/physics/scene/register.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/physics/scene/collider.h"
#include "platform/physics/scene/rigidbody.h"

namespace engine {

void registerPhysicsTypes() {
  registerType<BoxCollider>();
  registerType<SphereCollider>();
  registerType<CapsuleCollider>();
  registerType<Rigidbody>();
}

}  // namespace engine
