/*
 * Owns the game objects and drives them frame by frame: step() advances the clock, runs the stages
 * and component calls, then carries out queued destruction and a pending scene load. Changes of
 * activity, enabling and parentage lead to walks that compare what a component should be with the
 * flags it carries (awoken_, enabledCalled_, started_), so a repeated walk does not repeat a call.
 * Queues hold ids, which may outlive their objects, while the update lists hold raw pointers and
 * must be cleared through forgetComponent before a component is freed. Prototype objects get no
 * lifecycle calls.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <cassert>

#include <spdlog/spdlog.h>

#include "platform/core/asset_library.h"
#include "platform/core/data_error.h"
#include "platform/core/json_file.h"
#include "platform/core/reflect/type_info.h"
#include "platform/core/runtime_value_context.h"

namespace engine {

namespace {
World* g_activeWorld = nullptr;

// Calls `fn` on each child of `parent` in order, without a copy of the list. A call may add, remove
// or re-parent children, so the walk moves on only past a child still in its place; a child seen
// twice is harmless to the lifecycle walks, which skip what is already done.
template <class Fn>
void forEachChild(const Transform& parent, Fn fn) {
  const std::vector<Transform*>& children = parent.children();
  for (std::size_t i = 0; i < children.size();) {
    Transform* child = children[i];
    fn(child->gameObject());
    if (i < children.size() && children[i] == child) ++i;
  }
}
}  // namespace

World* World::active() { return g_activeWorld; }

World::World(std::filesystem::path assetDir, std::uint64_t seed)
    : assetDir_(std::move(assetDir)),
      random_(seed),
      scheduler_(clock_),
      assets_(std::make_unique<AssetLibrary>(*this)),
      valueContext_(std::make_unique<RuntimeValueContext>(*this)) {
  // Worlds nest: the newest becomes the active one, and its destructor hands the role back to the
  // one before.
  previousActive_ = g_activeWorld;
  g_activeWorld = this;
  const auto index = assetDir_ / "scenes" / "scenes.json";
  // Without the index file the world simply has no scenes. An entry's position in the list is the
  // index LoadScene takes.
  if (std::filesystem::exists(index)) {
    Json list = readJsonFile(index);
    if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array())
      throw DataError(index.string() + ": /scenes: expected an array of scene files");
    for (std::size_t i = 0; i < list["scenes"].size(); ++i) {
      const Json& entry = list["scenes"][i];
      if (!entry.is_string()) throw DataError(index.string() + ": /scenes/" + std::to_string(i) + ": expected a file name");
      scenePaths_.push_back(entry.get<std::string>());
    }
  }
}

World::~World() {
  assets_->dropUnbuiltTemplates();  // nothing torn down below builds a template on its way out
  // Tear down without lifecycle calls reaching other worlds' state.
  for (auto& object : objects_) object->destroying_ = true;
  // The lists of raw component pointers go before the objects that own the components.
  updating_.clear();
  lateLive_.clear();
  objects_.clear();
  g_activeWorld = (g_activeWorld == this) ? previousActive_ : g_activeWorld;
}

// ---- frame --------------------------------------------------------------------------------

void World::runStage(FrameStage stage) {
  for (auto& hook : hooks_[int(stage)]) hook();
}

// The order is a contract for components: Start comes before a component's first Update, routines
// see the results of Update, and LateUpdate sees those of the tweens. While inFrame_ is set,
// Destroy and LoadScene only queue their work; the scene load waits until destruction is finished
// and the flag is down.
void World::step(float dt) {
  clock_.advance(dt);
  inFrame_ = true;
  runStage(FrameStage::Input);
  runStage(FrameStage::Physics);
  runStarts();
  runUpdates();
  scheduler_.run();
  runStage(FrameStage::Tweens);
  runLateUpdates();
  runStage(FrameStage::Late);
  flushDestruction();
  inFrame_ = false;
  loadScenePending();
}

void World::runStarts() {
  // Components enabled by a Start call start in this same pass, up to a few rounds.
  for (int round = 0; round < 8 && !startQueue_.empty(); ++round) {
    // Swapped out, so Start calls can queue more components without disturbing this walk; those
    // form the next round. Whatever is left after eight rounds waits for the next frame.
    std::vector<ObjectId> queue;
    queue.swap(startQueue_);
    for (ObjectId id : queue) {
      auto* c = static_cast<Component*>(ObjectTable::resolve(id));
      if (!c) continue;
      // Cleared even if the component is skipped below: one disabled before its Start can then be
      // queued again when it is enabled.
      c->pendingStart_ = false;
      if (c->started_ || !c->enabledCalled_ || c->gameObject().isDestroying()) continue;
      // Set and listed before the call, so the component gets its first Update in this same frame,
      // and a Start that disables its own component takes it off the list again.
      c->started_ = true;
      refreshUpdating(*c);
      c->Start();
    }
  }
}

// An Update may switch others on or off: the walk then finds its place again by order, so each
// component is reached once, in order, and runs if it is started and enabled when reached.
void World::runUpdates() {
  std::uint64_t edits = updatingEdits_;
  for (std::size_t i = 0; i < updating_.size();) {
    Component* c = updating_[i];
    // Kept from before the call, since Update may change the list and the place must still be
    // found afterwards.
    const std::uint64_t order = c->updateOrder_;
    if (!c->owner_->destroying_) c->Update();
    if (updatingEdits_ == edits) {
      ++i;
      continue;
    }
    edits = updatingEdits_;
    // Example: with orders [1, 2, 3, 4], the Update of 2 switches off 1. The list is now [2, 3,
    // 4], and the first order above 2 is at index 1, which is 3; simply adding one to the old
    // index would have skipped it.
    i = std::size_t(std::upper_bound(updating_.begin(), updating_.end(), order,
                                     [](std::uint64_t o, const Component* x) { return o < x->updateOrder_; }) -
                    updating_.begin());
  }
}

void World::runLateUpdates() {
  // The count is fixed up front, so components attached during the pass wait for the next frame.
  // Access is by index because an attachment may reallocate the list; null entries are components
  // forgotten since the last compaction.
  const std::size_t count = lateLive_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = lateLive_[i];
    if (!c || !c->started_ || !c->enabledCalled_ || c->owner_->destroying_) continue;
    c->LateUpdate();
  }
}

// Changes the flag together with the update list, which depends on it; setting the flag alone
// would leave the list out of date.
void World::setEnabledCalled(Component& c, bool called) {
  c.enabledCalled_ = called;
  refreshUpdating(c);
}

void World::refreshUpdating(Component& c) {
  // Order 0 marks a component that takes no updates: one without an Update, one in a prototype, or
  // one already forgotten.
  listUpdating(c, c.updateOrder_ != 0 && c.started_ && c.enabledCalled_ && !c.updatesPaused_);
}

void World::listUpdating(Component& c, bool want) {
  if (want == c.updating_) return;
  c.updating_ = want;
  // Tells a runUpdates walk in progress that its index may no longer fit.
  ++updatingEdits_;
  // The list is sorted by updateOrder_, so that number must not change while the component is
  // listed, or this search would miss it.
  const auto at = std::lower_bound(updating_.begin(), updating_.end(), c.updateOrder_,
                                   [](const Component* x, std::uint64_t o) { return x->updateOrder_ < o; });
  if (want) {
    updating_.insert(at, &c);
  } else {
    assert(at != updating_.end() && *at == &c && "a listed component is where its order puts it");
    updating_.erase(at);
  }
}

// ---- creation -------------------------------------------------------------------------------

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* object = owned.get();
  // Remembers the object's index in objects_, so that destruction can remove it without a search.
  objectSlot_[object] = objects_.size();
  objects_.push_back(std::move(owned));
  if (parent) {
    // A child shares its parent's home, which decides whether it survives a scene change and
    // whether it gets lifecycle calls.
    object->home_ = parent->gameObject().home_;
    object->transform_.attachTo(parent);
  } else {
    sceneRoots_.push_back(object);
  }
  return object;
}

GameObject* World::createPrototypeRoot(std::string name) {
  GameObject* object = CreateObject(std::move(name));
  // CreateObject lists a parentless object as a scene root, so it is moved over before anything
  // can treat it as part of the scene.
  removeFromRoots(*object);
  object->home_ = ObjectHome::Prototype;
  prototypeRoots_.push_back(object);
  return object;
}

void World::onComponentAttached(Component& component) {
  // Done even under a hold, so update order follows the order of attachment and not the later
  // order of activation.
  if (component.owner_->home_ != ObjectHome::Prototype) {
    if (component.frameCalls_ & Component::kUpdates) component.updateOrder_ = ++updateOrders_;
    if (component.frameCalls_ & Component::kLateUpdates) lateLive_.push_back(&component);
  }
  // Under a hold, or in an inactive object, Awake is left to the activation walk that comes later.
  if (holdDepth_ > 0 || component.owner_->home_ == ObjectHome::Prototype) return;
  if (!component.owner_->activeInHierarchy()) return;
  LifecycleCallScope scope(*this);
  component.awoken_ = true;
  component.Awake();
  // Everything is checked again, because Awake may have disabled the component, deactivated or
  // destroyed its object, or already caused the OnEnable call.
  if (component.enabled_ && !component.enabledCalled_ && component.owner_->activeInHierarchy() && !component.owner_->destroying_) {
    setEnabledCalled(component, true);
    component.OnEnable();
    if (!component.started_ && !component.pendingStart_) {
      component.pendingStart_ = true;
      startQueue_.push_back(component.id());
    }
  }
}

void World::activateTree(GameObject& root) {
  if (root.home_ == ObjectHome::Prototype || !root.activeInHierarchy()) return;
  LifecycleCallScope scope(*this);
  awakeAndEnable(root);
}

// Creation and enable calls for an object that is now active in the hierarchy, then its children.
void World::awakeAndEnable(GameObject& object) {
  if (!object.activeSelf_ || object.destroying_) return;
  // Walks by index, as Awake and OnEnable may add components to this object. Each component gets
  // both calls before the next one gets its first, and the object finishes before its children
  // begin.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    // A call on the previous component may have switched the object off or destroyed it; the rest
    // then wait for a later activation.
    if (!object.activeInHierarchy() || object.destroying_) return;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
      if (object.destroying_ || !object.activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->enabledCalled_) {
      setEnabledCalled(*c, true);
      c->OnEnable();
      if (!c->started_ && !c->pendingStart_) {
        c->pendingStart_ = true;
        // Start is only queued here and runs in the next runStarts, after the Awake and OnEnable
        // calls of the whole tree.
        startQueue_.push_back(c->id());
      }
    }
  }
  forEachChild(object.transform_, [this](GameObject& child) { awakeAndEnable(child); });
}

void World::disableTree(GameObject& object) {
  // Below an object that is itself switched off, components were already disabled when that
  // happened.
  if (!object.activeSelf_) return;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c->enabledCalled_) {
      setEnabledCalled(*c, false);
      // Disabling ends the routines but leaves delayed calls in place; those are cancelled only
      // when the component is forgotten.
      scheduler_.stopAll(c->id());
      c->OnDisable();
    }
  }
  forEachChild(object.transform_, [this](GameObject& child) { disableTree(child); });
}

void World::onActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
  if (holdDepth_ > 0 || object.home_ == ObjectHome::Prototype) return;
  const bool now = object.activeInHierarchy();
  // Switching an object under an inactive parent changes nothing in effect, so no calls are made.
  if (now == wasActiveInHierarchy) return;
  LifecycleCallScope scope(*this);
  if (now) {
    awakeAndEnable(object);
  } else {
    // disableTree skips objects whose own flag is off; this one was just switched off.
    const bool self = object.activeSelf_;
    object.activeSelf_ = true;
    disableTree(object);
    object.activeSelf_ = self;
  }
}

void World::onEnabledChanged(Component& c) {
  // A component that has not had Awake needs nothing here: the activation walk reads enabled_ when
  // it gets there.
  if (holdDepth_ > 0 || c.owner_->home_ == ObjectHome::Prototype || !c.awoken_) return;
  if (!c.owner_->activeInHierarchy()) return;
  LifecycleCallScope scope(*this);
  if (c.enabled_ && !c.enabledCalled_) {
    setEnabledCalled(c, true);
    c.OnEnable();
    if (!c.started_ && !c.pendingStart_) {
      c.pendingStart_ = true;
      startQueue_.push_back(c.id());
    }
  } else if (!c.enabled_ && c.enabledCalled_) {
    setEnabledCalled(c, false);
    scheduler_.stopAll(c.id());
    c.OnDisable();
  }
}

void World::reparent(Transform& child, Transform* newParent, bool worldPositionStays) {
  if (newParent == child.parent_) return;
  for (Transform* t = newParent; t; t = t->parent_)
    assert(t != &child && "A transform cannot become a child of its own descendant.");
  GameObject& object = child.gameObject();
  const bool wasActive = object.activeInHierarchy();
  // Read before detaching, since these values come from the old parent chain.
  const glm::vec3 worldPos = child.position();
  const glm::quat worldRot = child.rotation();
  const glm::vec3 worldScale = child.lossyScale();

  if (child.parent_) child.detachFromParent();
  else removeFromRoots(object);

  if (newParent) {
    // The child takes the new parent's home, except that a prototype object stays a prototype
    // under a parent that is not one.
    if (object.home_ != ObjectHome::Prototype || newParent->gameObject().home_ == ObjectHome::Prototype)
      object.home_ = newParent->gameObject().home_;
    child.attachTo(newParent);
  } else {
    // A child that becomes a root keeps its home, so one from a persistent tree joins the
    // persistent roots.
    rootsOf(object.home_).push_back(&object);
    child.markDirty();
  }
  if (worldPositionStays) {
    child.setPosition(worldPos);
    child.setRotation(worldRot);
    // World scale 6 under a parent scale of 2 gives local 3. A parent axis of 0 is raised to 1e-6,
    // so the division stays finite.
    const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
    child.setLocalScale(worldScale / glm::max(parentScale, glm::vec3(1e-6f)));
  }
  // Children follow their root's home.
  std::function<void(Transform&)> rehome = [&](Transform& t) {
    for (Transform* c : t.children_) {
      c->gameObject().home_ = object.home_;
      rehome(*c);
    }
  };
  rehome(child);
  // Comes last because it can run component code, which must find the links, homes and placement
  // complete. Moving from an inactive parent to an active one, for instance, triggers Awake and
  // OnEnable here.
  onActiveChanged(object, wasActive);
}

std::vector<GameObject*>& World::rootsOf(ObjectHome home) {
  switch (home) {
    case ObjectHome::Persistent: return persistentRoots_;
    case ObjectHome::Prototype: return prototypeRoots_;
    default: return sceneRoots_;
  }
}

// Tries all three lists, so it works whatever the object's home says at that moment.
void World::removeFromRoots(GameObject& object) {
  for (auto* roots : {&sceneRoots_, &persistentRoots_, &prototypeRoots_})
    std::erase(*roots, &object);
}

void World::DontDestroyOnLoad(GameObject& object) {
  // Survival is decided per root, since unloading a scene destroys whole scene roots; asking for a
  // child therefore keeps its entire tree.
  Transform* root = &object.transform();
  while (root->parent()) root = root->parent();
  GameObject& top = root->gameObject();
  if (top.home_ == ObjectHome::Persistent || top.home_ == ObjectHome::Prototype) return;
  removeFromRoots(top);
  persistentRoots_.push_back(&top);
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    o.home_ = ObjectHome::Persistent;
    for (Transform* c : o.transform().children()) mark(c->gameObject());
  };
  mark(top);
}

// ---- destruction ----------------------------------------------------------------------------

void World::Destroy(GameObject* object, float delay) {
  if (!object || object->destroying_) return;
  if (delay > 0) {
    // With the clock at 10, a delay of 2 is due at 12. The id is stored, so an object destroyed
    // earlier by other means simply resolves to nothing.
    timedDestroys_.push_back({object->id(), clock_.time() + delay});
    return;
  }
  // The whole subtree is marked at once, so updates and tag searches pass it over, though it stays
  // in memory until the queue is flushed.
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    o.destroying_ = true;
    for (Transform* c : o.transform().children()) mark(c->gameObject());
  };
  mark(*object);
  destroyQueue_.push_back(object->id());
  // During a frame or a lifecycle call, code further up the stack may still be using the object,
  // so the flush waits.
  if (!inFrame_ && lifecycleCallDepth_ == 0) flushDestruction();
}

void World::Destroy(Component* component, float delay) {
  if (!component) return;
  if (delay > 0) {
    timedDestroys_.push_back({component->id(), clock_.time() + delay});
    return;
  }
  // Nothing is marked, so the component stays in use until the flush. Queueing it twice does no
  // harm: the second id no longer resolves.
  componentDestroyQueue_.push_back(component->id());
  if (!inFrame_ && lifecycleCallDepth_ == 0) flushDestruction();
}

void World::flushDestruction() {
  const double now = clock_.time();
  for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
    if (it->due <= now + 1e-9) {
      // This list mixes objects and components, so the kind is found by a checked cast; the two
      // queues below hold one kind each and can cast directly.
      Object* target = ObjectTable::resolve(it->id);
      it = timedDestroys_.erase(it);
      if (auto* o = dynamic_cast<GameObject*>(target)) Destroy(o);
      else if (auto* c = dynamic_cast<Component*>(target)) Destroy(c);
    } else {
      ++it;
    }
  }
  // Destruction calls may destroy more; loop until quiet.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // Swapped out first, because OnDisable and OnDestroy may queue more while this batch is being
    // worked through.
    std::vector<ObjectId> components;
    components.swap(componentDestroyQueue_);
    for (ObjectId id : components)
      if (auto* c = static_cast<Component*>(ObjectTable::resolve(id))) destroyComponentNow(*c);
    std::vector<ObjectId> objects;
    objects.swap(destroyQueue_);
    for (ObjectId id : objects)
      if (auto* o = static_cast<GameObject*>(ObjectTable::resolve(id))) destroyNow(*o);
  }
  if (lateLiveDirty_) compactLateLive();
}

void World::forgetComponent(Component& component) {
  scheduler_.stopAll(component.id());
  scheduler_.cancelInvokes(component.id());
  // Must come before the order is zeroed, since the list is searched by that order. Zero then
  // keeps refreshUpdating from listing the component again.
  listUpdating(component, false);
  component.updateOrder_ = 0;
  if (component.frameCalls_ & Component::kLateUpdates) {
    const auto late = std::find(lateLive_.begin(), lateLive_.end(), &component);
    if (late != lateLive_.end()) {
      *late = nullptr;
      // The slot is nulled and not erased, so the indices of a running late update walk stay
      // valid; compaction follows later.
      lateLiveDirty_ = true;
    }
  }
}

void World::destroyComponentNow(Component& c) {
  GameObject& owner = *c.owner_;
  if (c.enabledCalled_) {
    setEnabledCalled(c, false);
    c.OnDisable();
  }
  // A component that never had Awake gets no OnDestroy either.
  if (c.awoken_) c.OnDestroy();
  // After the last call, so routines and delayed calls started from OnDisable or OnDestroy are
  // dropped as well.
  forgetComponent(c);
  std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void World::destroyNow(GameObject& object) {
  object.destroying_ = true;
  // In an inactive object the components have already been disabled.
  if (object.activeInHierarchy()) disableTree(object);
  // The work is done in phases: every OnDestroy in the tree runs, parents first, while all objects
  // still exist and are linked; only then is the tree detached and freed.
  std::function<void(GameObject&)> notify = [&](GameObject& o) {
    o.destroying_ = true;
    for (auto& c : o.components_)
      if (c->awoken_) {
        // Cleared before the call, so a nested destruction cannot call OnDestroy a second time.
        c->awoken_ = false;
        c->OnDestroy();
      }
    std::vector<Transform*> children = o.transform().children();
    for (Transform* child : children) notify(child->gameObject());
  };
  notify(object);

  if (object.transform_.parent_) object.transform_.detachFromParent();
  else removeFromRoots(object);

  // Frees children before their parent, working from a copy of the child list.
  std::function<void(GameObject&)> release = [&](GameObject& o) {
    std::vector<Transform*> children = o.transform().children();
    for (Transform* child : children) release(child->gameObject());
    for (auto& c : o.components_) forgetComponent(*c);
    auto slot = objectSlot_.find(&o);
    // No slot means the object was already released.
    if (slot == objectSlot_.end()) return;
    const std::size_t index = slot->second;
    objectSlot_.erase(slot);
    if (index != objects_.size() - 1) {
      // Fills the gap with the last object: removing B from [A, B, C, D] puts D at index 1,
      // records that index for D and pops the end. The order of objects_ is therefore not the
      // order of creation.
      std::swap(objects_[index], objects_.back());
      objectSlot_[objects_[index].get()] = index;
    }
    o.transform_.children_.clear();
    objects_.pop_back();
  };
  release(object);
}

void World::compactLateLive() {
  // Shifts the entries, so it must not run inside the walk of runLateUpdates.
  std::erase(lateLive_, nullptr);
  lateLiveDirty_ = false;
}

// ---- lookup ---------------------------------------------------------------------------------

void World::forEachObject(const std::function<void(GameObject&)>& visit) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    visit(o);
    for (Transform* c : o.transform().children()) walk(c->gameObject());
  };
  for (GameObject* root : persistentRoots_) walk(*root);
  for (GameObject* root : sceneRoots_) walk(*root);
}

namespace {
// The first object tagged `tag` under `o`, depth first, among those active in the hierarchy: the
// walk never enters an inactive or dying subtree (none of it is active) and stops at the first.
GameObject* firstWithTag(GameObject& o, std::string_view tag) {
  if (!o.activeSelf() || o.isDestroying()) return nullptr;
  if (o.tag() == tag) return &o;
  for (Transform* c : o.transform().children())
    if (GameObject* found = firstWithTag(c->gameObject(), tag)) return found;
  return nullptr;
}
}  // namespace

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const auto* roots : {&persistentRoots_, &sceneRoots_})
    for (GameObject* root : *roots)
      if (GameObject* found = firstWithTag(*root, tag)) return found;
  return nullptr;
}

void World::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  forEachObject([&](GameObject& o) {
    // forEachObject also passes inactive and dying objects, so they are filtered here. Matches are
    // appended and `out` is not cleared.
    if (o.activeInHierarchy() && !o.isDestroying() && o.tag() == tag) out.push_back(&o);
  });
}

// For "A/B/C" the roots are matched against "A" and Transform::find follows "B/C" from there. If
// one root named A lacks the rest, the next of that name is tried. Persistent roots come first, so
// they win over scene roots with the same path.
GameObject* World::Find(std::string_view path, bool includeInactive) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  auto search = [&](const std::vector<GameObject*>& roots) -> GameObject* {
    for (GameObject* root : roots) {
      if (root->name() != first || root->isDestroying()) continue;
      if (!includeInactive && !root->activeSelf()) continue;
      if (slash == std::string_view::npos) return root;
      Transform* t = root->transform().find(path.substr(slash + 1));
      if (t && (includeInactive || t->gameObject().activeInHierarchy())) return &t->gameObject();
    }
    return nullptr;
  };
  if (auto* o = search(persistentRoots_)) return o;
  return search(sceneRoots_);
}

}  // namespace engine
