#include "app/squadgun/automation/component_lookup.h"

#include "app/squadgun/automation/automation_server.h"
#include "platform/core/reflect/type_registry.h"
#include "platform/core/world.h"

namespace squadgun {

namespace {

// World::forEachObject's order (persistent roots, then scene roots, each object before its
// children), ended at the first object `visit` answers false for: a look-up that needs only the
// first matches does not walk the rest of a level's objects.
template <class Visit>
bool walkWhile(engine::GameObject& object, const Visit& visit) {
  if (!visit(object)) return false;
  for (engine::Transform* child : object.transform().children())
    if (!walkWhile(child->gameObject(), visit)) return false;
  return true;
}

template <class Visit>
void walkHierarchyWhile(const engine::World& world, const Visit& visit) {
  for (const auto* roots : {&world.persistentRoots(), &world.sceneRoots()})
    for (engine::GameObject* root : *roots)
      if (!walkWhile(*root, visit)) return;
}

}  // namespace

std::vector<engine::Component*> componentsOfType(engine::World& world, const std::string& typeName, std::size_t limit) {
  std::vector<engine::Component*> out;
  const engine::TypeInfo* info = engine::types().find(typeName);
  if (!info || limit == 0) return out;
  walkHierarchyWhile(world, [&](engine::GameObject& o) {
    if (o.isDestroying()) return true;
    for (const auto& c : o.components())
      if (std::type_index(typeid(*c)) == info->type && out.size() < limit) out.push_back(c.get());
    return out.size() < limit;
  });
  return out;
}

engine::Component& componentAt(engine::World& world, const std::string& typeName, long long index) {
  if (!engine::types().find(typeName)) throw CommandError("unknown component \"" + typeName + "\"");
  const std::vector<engine::Component*> first =
      index < 0 ? std::vector<engine::Component*>() : componentsOfType(world, typeName, std::size_t(index) + 1);
  if (index < 0 || index >= (long long)first.size())
    throw CommandError("no " + typeName + " with index " + std::to_string(index) + " (there are " +
                       std::to_string(componentsOfType(world, typeName).size()) + ")");
  return *first[std::size_t(index)];
}

}  // namespace squadgun
