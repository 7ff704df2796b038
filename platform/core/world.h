#pragma once
// World: owns every scene object of the running game and drives one frame at a time.
//
// Frame order (World::step):
//   1. Input stage hooks          (platform input)
//   2. Physics stage hooks        (physics step, trigger contacts dispatched to components)
//   3. Start of components that became enabled since the last frame
//   4. Update
//   5. Timed routines and delayed calls by method name
//   6. Tween stage hooks
//   7. LateUpdate                 (cameras)
//   8. Late stage hooks           (audio clean-up, camera brain)
//   9. End-of-frame destruction   (Destroy calls of this frame, and delayed destroys now due)
//  10. Pending scene load
// Rendering happens outside, after step() returns.
//
// Sections: services and hooks · object creation and lookup · lifecycle plumbing · scenes.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/event_log.h"
#include "platform/core/frame_clock.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/core/scheduler.h"
#include "platform/core/service_slots.h"

namespace engine {

class AssetLibrary;
class ValueContext;
class AsyncSceneLoad;

enum class FrameStage { Input, Physics, Tweens, Late, Count };

class World {
 public:
  // `assetDir` holds scenes/, templates/ and data; scenes/scenes.json lists scene files by index.
  explicit World(std::filesystem::path assetDir, std::uint64_t seed);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that static accessors (singletons) answer from: the most recently made one alive.
  static World* active();

  // ---- services and hooks -------------------------------------------------------------------
  FrameClock& time() { return clock_; }
  const FrameClock& time() const { return clock_; }
  Random& random() { return random_; }
  EventLog& events() { return events_; }
  AssetLibrary& assets() { return *assets_; }
  Scheduler& scheduler() { return scheduler_; }
  // Resolves references given at run time (automation protocol, delayed calls) against the world.
  ValueContext& valueContext() { return *valueContext_; }
  const std::filesystem::path& assetDir() const { return assetDir_; }

  // Platform facilities register themselves here; components find them by type.
  template <class T>
  void provide(T* service) { services_.provide(service); }
  template <class T>
  T* service() const { return services_.find<T>(); }
  void addStageHook(FrameStage stage, std::function<void()> hook) { hooks_[int(stage)].push_back(std::move(hook)); }

  // Runs one frame of `dt` seconds (clamped by the frame clock).
  void step(float dt);

  // ---- object creation and lookup -----------------------------------------------------------
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Deep copy of a template or a live object; references inside the copied tree point at the copies.
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
  GameObject* Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation, Transform* parent = nullptr);
  // Deferred to the end of the frame (or `delay` seconds of engine time later).
  void Destroy(GameObject* object, float delay = 0);
  void Destroy(Component* component, float delay = 0);
  void DontDestroyOnLoad(GameObject& object);

  // Hierarchy order: persistent objects first, then scene roots, depth first. Prototypes excluded.
  void forEachObject(const std::function<void(GameObject&)>& visit) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
  GameObject* FindWithTag(std::string_view tag) const;
  void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  // An object by its "A/B/C" path from a root; inactive ones only when asked.
  GameObject* Find(std::string_view path, bool includeInactive = false) const;
  const std::vector<GameObject*>& sceneRoots() const { return sceneRoots_; }
  const std::vector<GameObject*>& persistentRoots() const { return persistentRoots_; }
  std::size_t objectCount() const { return objects_.size(); }

  // ---- scenes -------------------------------------------------------------------------------
  std::size_t sceneCount() const { return scenePaths_.size(); }
  int activeSceneIndex() const { return activeScene_; }
  std::uint64_t sceneLoadCount() const { return sceneLoads_; }
  // Immediate load: happens at the end of this frame (or at once when no frame is running).
  // An unknown index logs an error and changes nothing.
  void LoadScene(int index);
  // Loads the scene now, whatever the frame is doing. Throws DataError on a broken scene file.
  void LoadSceneNow(int index);
  // Prepares the scene over the next frames; it is swapped in once allowSceneActivation is set.
  std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(int index);

  // ---- lifecycle plumbing (used by GameObject, Component, Transform and the loaders) --------
  void onComponentAttached(Component& component);
  void onActiveChanged(GameObject& object, bool wasActiveInHierarchy);
  void onEnabledChanged(Component& component);
  void onUpdatesPausedChanged(Component& component) { refreshUpdating(component); }
  void reparent(Transform& child, Transform* newParent, bool worldPositionStays);
  // While held, new objects and components get no lifecycle calls (loading, cloning).
  struct LifecycleHold {
    explicit LifecycleHold(World& w) : world(w) { ++world.holdDepth_; }
    ~LifecycleHold() { --world.holdDepth_; }
    World& world;
  };
  // Runs the creation calls for a tree that was built under a hold, if it is active.
  void activateTree(GameObject& root);
  GameObject* createPrototypeRoot(std::string name);
  // Moves a root into the template store (no lifecycle, not found by lookups).
  void makePrototype(GameObject& root);
  // Destroys a root of the template store at once (one whose building failed half way).
  void destroyPrototype(GameObject& root);
  // Copies a tree under `parent` without lifecycle calls; references inside it point at the copies.
  GameObject* cloneTree(const GameObject& original, Transform* parent);

 private:
  friend class AsyncSceneLoad;
  void runStage(FrameStage stage);
  void runStarts();
  void runUpdates();
  void runLateUpdates();
  // Sets a component's enable-call state and keeps updating_ in step with it and with started_.
  void setEnabledCalled(Component& c, bool called);
  void refreshUpdating(Component& c);
  void listUpdating(Component& c, bool listed);
  void awakeAndEnable(GameObject& object);
  void disableTree(GameObject& object);
  void destroyNow(GameObject& object);
  void destroyComponentNow(Component& component);
  void flushDestruction();
  void removeFromRoots(GameObject& object);
  std::vector<GameObject*>& rootsOf(ObjectHome home);
  void unloadScene();
  void loadScenePending();
  void forgetComponent(Component& component);
  void compactLateLive();
  // Held while creation and enable calls run outside a frame: a Destroy they ask for (a duplicate
  // singleton destroying itself in Awake) waits until the outermost call has returned.
  struct LifecycleCallScope {
    explicit LifecycleCallScope(World& w) : world(w) { ++world.lifecycleCallDepth_; }
    ~LifecycleCallScope() {
      if (--world.lifecycleCallDepth_ == 0 && !world.inFrame_) world.flushDestruction();
    }
    World& world;
  };

  std::filesystem::path assetDir_;
  FrameClock clock_;
  Random random_;
  EventLog events_;
  Scheduler scheduler_;
  std::unique_ptr<AssetLibrary> assets_;
  std::unique_ptr<ValueContext> valueContext_;
  ServiceSlots services_;
  std::vector<std::function<void()>> hooks_[int(FrameStage::Count)];

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::unordered_map<const GameObject*, std::size_t> objectSlot_;
  std::vector<GameObject*> persistentRoots_;
  std::vector<GameObject*> sceneRoots_;
  std::vector<GameObject*> prototypeRoots_;
  // The started, enabled and unpaused Update overriders, in updateOrder_: a frame walks only the components
  // whose Update runs, however many more sit switched off (stickmen held for larger guns, spent loot).
  std::vector<Component*> updating_;
  std::uint64_t updateOrders_ = 0;   // the last updateOrder_ given
  std::uint64_t updatingEdits_ = 0;  // changes to updating_, so a walk knows when to find its place again
  std::vector<Component*> lateLive_;  // LateUpdate overriders of non-prototype objects: a handful
  std::vector<ObjectId> startQueue_;
  std::vector<ObjectId> destroyQueue_;
  std::vector<ObjectId> componentDestroyQueue_;
  struct TimedDestroy { ObjectId id; double due; };
  std::vector<TimedDestroy> timedDestroys_;
  int holdDepth_ = 0;
  bool inFrame_ = false;
  int lifecycleCallDepth_ = 0;
  bool lateLiveDirty_ = false;

  std::vector<std::string> scenePaths_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  std::uint64_t sceneLoads_ = 0;
  std::vector<std::weak_ptr<AsyncSceneLoad>> asyncLoads_;
  World* previousActive_ = nullptr;
};

// An asynchronous scene load: progress runs to 0.9 while the scene is prepared and held back, and
// to 1 once it was activated (which waits for allowSceneActivation).
class AsyncSceneLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  int sceneIndex() const { return index_; }

 private:
  friend class World;
  int index_ = 0;
  int framesPrepared_ = 0;
  float progress_ = 0;
  bool done_ = false;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  auto visit = [&](auto&& self, GameObject& o) -> void {
    if (found || o.isDestroying()) return;
    if (!includeInactive && !o.activeSelf()) return;
    if (auto* c = o.GetComponent<T>()) { found = c; return; }
    for (Transform* child : o.transform().children()) self(self, child->gameObject());
  };
  for (GameObject* root : persistentRoots_) visit(visit, *root);
  for (GameObject* root : sceneRoots_) visit(visit, *root);
  return found;
}

template <class T>
void World::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
  auto visit = [&](auto&& self, GameObject& o) -> void {
    if (o.isDestroying()) return;
    if (!includeInactive && !o.activeSelf()) return;
    o.GetComponents(out);
    for (Transform* child : o.transform().children()) self(self, child->gameObject());
  };
  for (GameObject* root : persistentRoots_) visit(visit, *root);
  for (GameObject* root : sceneRoots_) visit(visit, *root);
}

}  // namespace engine
