#pragma once
namespace engine {
// Makes colliders and rigid bodies known to data files and the automation protocol.
void registerPhysicsTypes();
}
