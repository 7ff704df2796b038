#pragma once
// MonoSingleton<T>: a manager that lives for the whole application. The first object of type T to
// be created registers itself and is kept across scene loads; every later copy (such as the one a
// reloaded scene brings back) destroys its whole object at once, silently. `T` derives from
// MonoSingleton<T> and declares TypeName; subclasses that override Awake call this Awake first.
#include "platform/core/ref.h"
#include "platform/core/world.h"

namespace Quorvane {

template <class T>
class MonoSingleton : public engine::Component {
 public:
  // The registered instance; when the slot is empty, the first active T of the loaded scenes
  // (stored, but not made persistent). None when there is none; nothing is logged.
  static T* Instance() {
    if (!instance_) {
      if (engine::World* world = engine::World::active()) instance_ = world->FindObjectOfType<T>();
    }
    return instance_.get();
  }

  // Goes through Instance(), so an empty slot is filled by the lookup.
  static bool Exists() { return Instance() != nullptr; }

  // Registration: a duplicate destroys its object; the first one is stored and kept across loads.
  void SetInstance() {
    T* self = gameObject().template GetComponent<T>();
    if (instance_ && instance_.get() != self) {
      world().Destroy(&gameObject());
      return;
    }
    instance_ = self;
    world().DontDestroyOnLoad(gameObject());
  }

  // True when this object is the registered one (false for a duplicate that destroyed itself).
  bool isRegisteredInstance() const { return instance_.get() == gameObject().template GetComponent<T>(); }

  void Awake() override { SetInstance(); }

 private:
  inline static engine::Ref<T> instance_;
};

}  // namespace Quorvane
