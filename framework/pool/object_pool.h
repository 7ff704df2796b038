#pragma once
// ObjectPool: copies of one template object kept for reuse, so that effects, bullets, flying coins
// and list rows are not made and destroyed during play. Parked copies hang under a hidden container;
// the pool only grows, scanning its list from the start for a parked copy. A plain object owned by
// the component that makes it (not copyable: its copies point back at it).
#include <string>
#include <vector>

#include "framework/pool/pool_object.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace Quorvane {

class ObjectPool {
 public:
  enum class PoolBehaviour { SceneObject = 0, CanvasGroup = 1 };

  // How the UI layer shows and hides a copy's canvas group, for the CanvasGroup behaviour.
  struct CanvasGroupHooks {
    // The object's canvas group, added when it has none.
    engine::Component* (*takeOrAdd)(engine::GameObject& object) = nullptr;
    // Shown: alpha 1, interactable, blocking raycasts. Hidden: alpha 0, neither.
    void (*setShown)(engine::Component& canvasGroup, bool shown) = nullptr;
  };
  static void setCanvasGroupHooks(CanvasGroupHooks hooks);

  // Makes `initialSize` parked copies of `objectTemplate` (none below 1) under `parent`.
  ObjectPool(const engine::GameObject& objectTemplate, int initialSize, engine::Transform& parent,
             PoolBehaviour poolBehaviour = PoolBehaviour::SceneObject);
  ~ObjectPool();
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // A new inactive object `name` under `containerParent` (world position kept): everything parked
  // under it is hidden.
  static engine::Transform& CreatePoolContainer(engine::Transform& containerParent, std::string name);

  // Hands out the first parked copy, or a new one (then `instantiated` is true). With `parent`, the
  // copy becomes its child keeping its local placement; without, it stays under the hidden container.
  engine::GameObject* GetObject(engine::Transform* parent, bool& instantiated);
  engine::GameObject* GetObject(bool& instantiated) { return GetObject(nullptr, instantiated); }
  engine::GameObject* GetObject(engine::Transform* parent = nullptr) {
    bool instantiated = false;
    return GetObject(parent, instantiated);
  }
  // The same, answering the handed-out copy's component of type T.
  template <class T, class... Args>
  T* GetObject(Args&&... args) {
    return GetObject(std::forward<Args>(args)...)->template GetComponent<T>();
  }

  // Parks a copy: under the container, hidden, isInPool. Parking a parked copy parks it again.
  void ReturnObjectToPool(PoolObject& poolObject);
  // Hands an object back to the pool that made it; warns and changes nothing if it has none.
  static void ReturnObjectToPool(engine::GameObject& object);
  // Parks every live copy, in creation order, parked or not.
  void ReturnAllObjectsToPool();

  // Every copy this pool made, in creation order; destroyed ones read as none.
  const std::vector<engine::Ref<PoolObject>>& poolObjects() const { return poolObjects_; }
  PoolBehaviour poolBehaviour() const { return poolBehaviour_; }

 private:
  PoolObject& createCopy();
  void show(PoolObject& poolObject, bool shown);

  engine::Ref<const engine::GameObject> objectTemplate_;
  std::vector<engine::Ref<PoolObject>> poolObjects_;
  // Whether each entry was last parked, so that a destroyed parked entry still counts as parked
  // (and is replaced by a new copy rather than skipped).
  std::vector<bool> parked_;
  engine::Ref<engine::Transform> parent_;
  PoolBehaviour poolBehaviour_;
};

}  // namespace Quorvane
