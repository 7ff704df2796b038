#pragma once
// The fingerprint of where a play ended: the store (every key and value), the squad (its size,
// whether it runs or has finished, the main player's place) and the level (the scene, and every
// live object by name, activity and world position, in scene order). Two plays that end with the
// same hash ended in the same state, bit for bit.
#include <cstdint>
#include <string>

namespace engine {
class PrefStore;
class World;
}  // namespace engine

namespace squadgun {

std::uint64_t stateHash(engine::World& world, engine::PrefStore& store);

// The hash as 16 hexadecimal digits.
std::string hashText(std::uint64_t hash);

}  // namespace squadgun
