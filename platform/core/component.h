#pragma once
// Component: behaviour attached to a GameObject. The world calls the lifecycle hooks in one
// documented order (docs/architecture.md):
//   Awake      once, when the object is first active in the hierarchy (deferred while inactive)
//   OnEnable   each time the component becomes enabled and its object active in the hierarchy
//   Start      once, before the component's first Update
//   Update     every frame while enabled and active;  LateUpdate after tweens (cameras)
//   OnTriggerEnter  when one of the object's colliders begins to overlap another
//   OnDisable  each time it stops being enabled-and-active;  OnDestroy once, when destroyed
// Inactive objects get no calls.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct TypeInfo;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  // The reflected description of this component's concrete type (asserts if it was not registered).
  const TypeInfo& type() const;

  template <class T>
  T* GetComponent() const;

  // Calls the method of this component named `method` (taking no arguments) after `delay` seconds
  // of engine time. Unknown names log an error and schedule nothing.
  void Invoke(std::string_view method, float delay);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;

  // Runs a timed routine owned by this component; it stops when the component is disabled or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 protected:
  // A component whose Update has nothing to do for a while (an effect with nothing playing) steps
  // out of the update pass, and steps back in when it has work again: while started and enabled,
  // its Update runs every frame it is not paused. Resumed during the pass by a component before it,
  // it runs in that same pass, as it would have had it never paused. A copy starts unpaused.
  void pauseUpdates() { setUpdatesPaused(true); }
  void resumeUpdates() { setUpdatesPaused(false); }

 private:
  friend class World;
  friend class GameObject;
  friend class ObjectBuilder;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool pendingStart_ = false;
  // Creation order among the world's Update overriders, 0 for a component that has none (or sits
  // on a prototype); Update runs in this order.
  std::uint64_t updateOrder_ = 0;
  bool updating_ = false;  // in the world's list of started, enabled, unpaused Update overriders
  bool updatesPaused_ = false;
  void setUpdatesPaused(bool paused);
  // Which per-frame calls the concrete type overrides (kUpdates, kLateUpdates): only those
  // components are walked every frame.
  std::uint8_t frameCalls_ = 0;
  static constexpr std::uint8_t kUpdates = 1, kLateUpdates = 2;
};

}  // namespace engine
