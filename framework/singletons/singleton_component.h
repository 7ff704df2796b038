#pragma once
// SingletonComponent<T>: a manager that belongs to one scene. The first object of type T to be
// created registers itself; a second one is reported and stays unregistered (it is not destroyed).
// The slot reads as none once its object is destroyed, for instance by a scene unload. `T`
// derives from SingletonComponent<T> and declares TypeName; overrides of Awake call this one first.
#include "framework/singletons/singleton_log.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"

namespace Quorvane {

template <class T>
class SingletonComponent : public engine::Component {
 public:
  // The registered instance, else the first active T of the loaded scenes (stored); when there is
  // none, one warning and none.
  static T* Instance() {
    if (!instance_) {
      if (engine::World* world = engine::World::active()) instance_ = world->FindObjectOfType<T>();
    }
    if (!instance_) singleton_log::warnNullInstance(T::TypeName);
    return instance_.get();
  }

  // Whether the slot holds a live instance; makes no lookup.
  static bool Exists() { return bool(instance_); }

  // Registration; false (with a warning) when another object of type T is already registered.
  bool SetInstance() {
    T* self = gameObject().template GetComponent<T>();
    if (instance_ && instance_.get() != self) {
      singleton_log::warnInstanceAlreadySet(T::TypeName);
      return false;
    }
    instance_ = self;
    return true;
  }

  void Awake() override { SetInstance(); }

 private:
  inline static engine::Ref<T> instance_;
};

}  // namespace Quorvane
