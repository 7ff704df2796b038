#pragma once
// Components by type name in hierarchy order (persistent objects first, then scene roots, depth
// first), destroyed ones excluded, inactive ones included: the K-th is what "index" K names.
#include <string>
#include <vector>

namespace engine {
class World;
class Component;
}  // namespace engine

namespace squadgun {

std::vector<engine::Component*> componentsOfType(engine::World& world, const std::string& typeName);
// The index-th one, or throws CommandError naming the type and the index.
engine::Component& componentAt(engine::World& world, const std::string& typeName, long long index);

}  // namespace squadgun
