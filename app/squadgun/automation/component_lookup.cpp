/*
 * Turns a type name and an index into live components by walking the world afresh on each call, so
 * an index names the same component only until objects or components are added, removed or
 * reordered.
 */
#include "app/squadgun/automation/component_lookup.h"

#include "app/squadgun/automation/automation_server.h"
#include "platform/core/reflect/type_registry.h"
#include "platform/core/world.h"

namespace squadgun {

std::vector<engine::Component*> componentsOfType(engine::World& world, const std::string& typeName) {
  std::vector<engine::Component*> out;
  const engine::TypeInfo* info = engine::types().find(typeName);
  if (!info) return out;
  world.forEachObject([&](engine::GameObject& o) {
    if (o.isDestroying()) return;
    // The dynamic type must match exactly: a component of a class derived from the named one is
    // not counted.
    for (const auto& c : o.components())
      if (std::type_index(typeid(*c)) == info->type) out.push_back(c.get());
  });
  return out;
}

// The name is checked first because componentsOfType gives the same empty list for an unregistered
// type as for one without instances.
engine::Component& componentAt(engine::World& world, const std::string& typeName, long long index) {
  if (!engine::types().find(typeName)) throw CommandError("unknown component \"" + typeName + "\"");
  std::vector<engine::Component*> all = componentsOfType(world, typeName);
  if (index < 0 || index >= (long long)all.size())
    throw CommandError("no " + typeName + " with index " + std::to_string(index) + " (there are " + std::to_string(all.size()) + ")");
  return *all[std::size_t(index)];
}

}  // namespace squadgun
