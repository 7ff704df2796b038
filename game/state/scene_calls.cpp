/*
 * Turns a type name into reflected type information, finds the first live component of exactly
 * that type, then invokes the method through reflection. The caller needs no compile-time link to
 * the manager's class.
 */
#include "game/state/scene_calls.h"

#include <cassert>
#include <typeindex>

#include "platform/core/reflect/type_registry.h"
#include "platform/core/world.h"

namespace game::scene_calls {

bool callFirstOfType(engine::World& world, std::string_view typeName, std::string_view method,
                     const nlohmann::json& args) {
  const engine::TypeInfo* info = engine::types().find(typeName);
  if (!info) return false;
  engine::Component* target = nullptr;
  world.forEachObject([&](engine::GameObject& object) {
    // The walk has no early exit here, so once a target is set the remaining objects return at
    // once.
    if (target || !object.activeInHierarchy() || object.isDestroying()) return;
    // Types are compared exactly: a component of a derived class does not match.
    for (const auto& component : object.components())
      if (std::type_index(typeid(*component)) == info->type) {
        target = component.get();
        return;
      }
  });
  if (!target) return false;
  const engine::MethodInfo* m = info->findMethod(method, int(args.size()));
  assert(m && "The called manager does not reflect the method it is called by, with that many arguments.");
  m->invoke(info->selfOf(target), args, world.valueContext());
  return true;
}

}  // namespace game::scene_calls
