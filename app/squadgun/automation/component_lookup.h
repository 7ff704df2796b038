#pragma once
// Components by type name in hierarchy order (persistent objects first, then scene roots, depth
// first), destroyed ones excluded, inactive ones included: the K-th is what "index" K names.
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace engine {
class World;
class Component;
}  // namespace engine

namespace squadgun {

// At most `limit` of them, the first ones: the walk stops there (a look-up by index needs no more).
std::vector<engine::Component*> componentsOfType(engine::World& world, const std::string& typeName,
                                                 std::size_t limit = std::numeric_limits<std::size_t>::max());
// The index-th one, or throws CommandError naming the type and the index.
engine::Component& componentAt(engine::World& world, const std::string& typeName, long long index);

}  // namespace squadgun
