#pragma once
// SceneEvent: an event wired in the scene data: a list of zero-argument methods, each named on a
// target object, called in order when the event is raised.
#include <string>
#include <vector>

#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
}  // namespace engine

namespace Quorvane {

struct SceneCall {
  static constexpr const char* TypeName = "SceneCall";
  static void Reflect(engine::TypeBuilder<SceneCall>& t);

  engine::Ref<engine::GameObject> target;
  std::string method;
};

struct SceneEvent {
  static constexpr const char* TypeName = "SceneEvent";
  static void Reflect(engine::TypeBuilder<SceneEvent>& t);

  // Calls each listed method on the first component of its target that has it; a target that is
  // gone is skipped, a method no component has is logged once per call.
  void Invoke() const;

  std::vector<SceneCall> calls;
};

}  // namespace Quorvane
