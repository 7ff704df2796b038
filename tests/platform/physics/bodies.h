/*
 * Builds body descriptions for the physics tests and counts the contacts that began between two
 * bodies. The modifiers take a description by value and return it, so they can be nested around a
 * builder.
 */
#pragma once
// Small builders for the bodies the physics tests place.
#include "platform/physics/physics_world.h"

namespace engine::test {

inline BodyDesc boxAt(glm::vec3 position, glm::vec3 halfExtents, Motion motion = Motion::Static) {
  BodyDesc desc;
  desc.shape = BoxShape{halfExtents};
  desc.position = position;
  desc.motion = motion;
  return desc;
}

inline BodyDesc sphereAt(glm::vec3 position, float radius, Motion motion = Motion::Static) {
  BodyDesc desc;
  desc.shape = SphereShape{radius};
  desc.position = position;
  desc.motion = motion;
  // Without gravity a dynamic sphere keeps to the velocity a test gives it.
  desc.useGravity = false;
  return desc;
}

inline BodyDesc asTrigger(BodyDesc desc) {
  desc.trigger = true;
  return desc;
}

inline BodyDesc onLayer(BodyDesc desc, int layer, std::uint32_t mask = kAllLayers) {
  desc.layer = layer;
  desc.mask = mask;
  return desc;
}

// Valid for layers 0 to 31; the unsigned 1 keeps layer 31 well defined.
inline constexpr std::uint32_t bit(int layer) { return 1u << layer; }

// The world may list a pair in either order, so both are matched.
inline int beginsBetween(const PhysicsWorld& world, BodyId x, BodyId y) {
  int count = 0;
  for (const ContactBegin& contact : world.beganContacts())
    if ((contact.a == x && contact.b == y) || (contact.a == y && contact.b == x)) ++count;
  return count;
}

}  // namespace engine::test
