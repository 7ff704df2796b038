/*
 * Links scene data to code by name: reflection exposes each call's target and method text, and
 * Invoke looks the method up in the target's component types each time the event is raised,
 * keeping nothing between raises.
 */
#include "framework/events/scene_event.h"

#include <spdlog/spdlog.h>

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/reflect/type_info.h"
#include "platform/core/world.h"

namespace Quorvane {

namespace {

// Calls `method` on the first component of `target` whose type has it; false when none has.
bool callOn(engine::GameObject& target, const std::string& method) {
  for (const auto& component : target.components()) {
    const engine::TypeInfo& type = component->type();
    // The 0 is the argument count, so a method of this name that takes arguments does not match
    // and the search goes on to the next component.
    if (!type.findMethod(method, 0)) continue;
    type.findMethod(method, 0)->invoke(type.selfOf(component.get()), engine::Json::array(),
                                       target.world().valueContext());
    return true;
  }
  return false;
}

}  // namespace

void SceneCall::Reflect(engine::TypeBuilder<SceneCall>& t) {
  t.field("target", &SceneCall::target).field("method", &SceneCall::method);
}

void SceneEvent::Reflect(engine::TypeBuilder<SceneEvent>& t) { t.field("calls", &SceneEvent::calls); }

void SceneEvent::Invoke() const {
  for (const SceneCall& call : calls) {
    if (!call.target) continue;
    if (!callOn(*call.target, call.method))
      spdlog::warn("[SceneEvent] {} has no method {} taking no arguments", call.target->path(), call.method);
  }
}

}  // namespace Quorvane
