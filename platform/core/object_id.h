#pragma once
// Identity of an engine object (a scene object or a component): a slot in the engine's object table
// and the generation that slot had when the object was made. A destroyed object's slot gets a new
// generation, so an old id no longer resolves: "a reference to a destroyed object counts as none".
#include <cstdint>
#include <functional>

namespace engine {

struct ObjectId {
  std::uint32_t index = 0;       // 0 is never used: a default id is "none"
  std::uint32_t generation = 0;

  constexpr bool isNone() const { return index == 0; }
  friend constexpr bool operator==(ObjectId, ObjectId) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
  std::size_t operator()(engine::ObjectId id) const noexcept {
    return (std::size_t(id.index) << 32) ^ id.generation;
  }
};
