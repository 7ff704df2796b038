#include "framework/events/call_by_type_name.h"

#include <typeindex>

#include <spdlog/spdlog.h>

#include "platform/core/reflect/type_registry.h"
#include "platform/core/world.h"

namespace Quorvane {

bool CallFirstOfTypeName(engine::World& world, std::string_view typeName, std::string_view method,
                         const nlohmann::json& args) {
  const engine::TypeInfo* info = engine::types().find(typeName);
  if (!info) return false;
  engine::Component* target = nullptr;
  world.forEachObject([&](engine::GameObject& object) {
    if (target || !object.activeInHierarchy() || object.isDestroying()) return;
    for (const auto& component : object.components())
      if (std::type_index(typeid(*component)) == info->type) {
        target = component.get();
        return;
      }
  });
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
