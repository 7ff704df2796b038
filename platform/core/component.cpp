/*
 * Passes a component's requests on to its owner's world: changes of the enabled and paused flags
 * are reported there, while delayed calls and routines go to the scheduler under this component's
 * id. Nearly everything here goes through owner_, so the component must be attached to a
 * GameObject first.
 */
#include "platform/core/component.h"

#include <cassert>
#include <typeinfo>

#include <spdlog/spdlog.h>

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_info.h"
#include "platform/core/reflect/type_registry.h"
#include "platform/core/world.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

World& Component::world() const { return owner_->world(); }

void Component::setEnabled(bool on) {
  if (on == enabled_) return;
  // Stored before the world is told, so that isActiveAndEnabled already gives the new answer
  // during the notification.
  enabled_ = on;
  owner_->world().onEnabledChanged(*this);
}

void Component::setUpdatesPaused(bool paused) {
  if (paused == updatesPaused_) return;
  updatesPaused_ = paused;
  owner_->world().onUpdatesPausedChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

const TypeInfo& Component::type() const {
  // typeid of *this names the most derived class, so registering a base class does not cover its
  // subclasses.
  const TypeInfo* info = types().find(std::type_index(typeid(*this)));
  assert(info && "Component type was not registered: call registerType<T>() at start-up.");
  return *info;
}

void Component::Invoke(std::string_view method, float delay) {
  const TypeInfo* info = types().find(std::type_index(typeid(*this)));
  // An unregistered type and an unknown method both end as null here and share the error below.
  const MethodInfo* m = info ? info->findMethod(method, 0) : nullptr;
  if (!m) {
    spdlog::error("[Invoke] {} has no method {} taking no arguments", info ? info->name : typeid(*this).name(), method);
    return;
  }
  world().scheduler().invoke(id(), *m, delay);
}

void Component::CancelInvoke() { world().scheduler().cancelInvokes(id()); }

void Component::CancelInvoke(std::string_view method) { world().scheduler().cancelInvokes(id(), method); }

bool Component::IsInvoking(std::string_view method) const { return owner_->world().scheduler().isInvoking(id(), method); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // A refused start returns a default handle, and the routine is dropped without being scheduled.
  if (!isActiveAndEnabled()) {
    spdlog::warn("[Routine] Cannot start a routine on an inactive component of {}", owner_->name());
    return {};
  }
  return world().scheduler().start(id(), std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { world().scheduler().stop(handle); }

void Component::StopAllRoutines() { world().scheduler().stopAll(id()); }

}  // namespace engine
