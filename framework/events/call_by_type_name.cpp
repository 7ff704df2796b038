#include "framework/events/call_by_type_name.h"

#include <typeindex>

#include <spdlog/spdlog.h>

#include "platform/core/reflect/type_registry.h"
#include "platform/core/world.h"

namespace Quorvane {

namespace {

// The first component of exactly `type` on an active object below `object`, in hierarchy order. A
// hidden or destroyed object hides its whole subtree, so the walk skips those and stops at the find.
engine::Component* firstOfType(const engine::GameObject& object, std::type_index type) {
  if (!object.activeSelf() || object.isDestroying()) return nullptr;
  for (const auto& component : object.components())
    if (std::type_index(typeid(*component)) == type) return component.get();
  for (const engine::Transform* child : object.transform().children())
    if (engine::Component* found = firstOfType(child->gameObject(), type)) return found;
  return nullptr;
}

engine::Component* firstOfType(const engine::World& world, std::type_index type) {
  for (const auto* roots : {&world.persistentRoots(), &world.sceneRoots()})
    for (const engine::GameObject* root : *roots)
      if (engine::Component* found = firstOfType(*root, type)) return found;
  return nullptr;
}

}  // namespace

bool CallFirstOfTypeName(engine::World& world, std::string_view typeName, std::string_view method,
                         const nlohmann::json& args) {
  const engine::TypeInfo* info = engine::types().find(typeName);
  if (!info) return false;
  engine::Component* target = firstOfType(world, info->type);
  if (!target) return false;
  const engine::MethodInfo* m = info->findMethod(method, int(args.size()));
  if (!m) {
    spdlog::error("[{}] No method {} taking {} arguments: the call is skipped", typeName, method, args.size());
    return false;
  }
  m->invoke(info->selfOf(target), args, world.valueContext());
  return true;
}

}  // namespace Quorvane
