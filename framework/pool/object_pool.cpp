/*
 * Keeps poolObjects_ and parked_ as parallel lists, indexed by the poolIndex_ stored in each copy.
 * createCopy appends to both and parks the copy through ReturnObjectToPool; GetObject hands out a
 * parked copy or a fresh one and clears its flag; returning sets the flag again. Entries are not
 * removed, so an index stays valid for the pool's life. The canvas group hooks are shared by all
 * pools and must be set before one with the CanvasGroup behaviour is built.
 */
#include "framework/pool/object_pool.h"

#include <cassert>

#include <spdlog/spdlog.h>

#include "platform/core/world.h"

namespace Quorvane {

namespace {
ObjectPool::CanvasGroupHooks g_canvasGroupHooks;
}

void ObjectPool::setCanvasGroupHooks(CanvasGroupHooks hooks) { g_canvasGroupHooks = hooks; }

ObjectPool::ObjectPool(const engine::GameObject& objectTemplate, int initialSize, engine::Transform& parent,
                       PoolBehaviour poolBehaviour)
    : objectTemplate_(&objectTemplate), parent_(&parent), poolBehaviour_(poolBehaviour) {
  assert((poolBehaviour != PoolBehaviour::CanvasGroup || g_canvasGroupHooks.takeOrAdd) &&
         "The CanvasGroup pool behaviour needs the UI layer's hooks: call ObjectPool::setCanvasGroupHooks first.");
  for (int i = 0; i < initialSize; ++i) createCopy();
}

// Copies can outlive the pool. With the back pointer cleared, handing one back later ends in the
// warning instead of a call on a destroyed pool.
ObjectPool::~ObjectPool() {
  for (const auto& copy : poolObjects_)
    if (copy) copy->pool_ = nullptr;
}

engine::Transform& ObjectPool::CreatePoolContainer(engine::Transform& containerParent, std::string name) {
  engine::GameObject* container = containerParent.gameObject().world().CreateObject(std::move(name));
  container->SetActive(false);
  container->transform().setParent(&containerParent, true);
  return container->transform();
}

PoolObject& ObjectPool::createCopy() {
  assert(objectTemplate_ && "An object pool's template was destroyed while the pool still makes copies.");
  engine::GameObject* copy = objectTemplate_->world().Instantiate(*objectTemplate_);
  auto* poolObject = copy->AddComponent<PoolObject>();
  poolObject->pool_ = this;
  poolObject->poolIndex_ = poolObjects_.size();
  if (poolBehaviour_ == PoolBehaviour::CanvasGroup) poolObject->canvasGroup_ = g_canvasGroupHooks.takeOrAdd(*copy);
  poolObjects_.emplace_back(poolObject);
  // Both lists need their entry before the copy is parked, because ReturnObjectToPool writes
  // parked_[poolIndex_].
  parked_.push_back(true);
  ReturnObjectToPool(*poolObject);
  return *poolObject;
}

void ObjectPool::show(PoolObject& poolObject, bool shown) {
  if (poolBehaviour_ == PoolBehaviour::SceneObject) {
    // Only this behaviour switches the object itself on and off; a CanvasGroup copy changes
    // through its group alone.
    poolObject.gameObject().SetActive(shown);
  } else if (engine::Component* group = poolObject.canvasGroup_.get()) {
    g_canvasGroupHooks.setShown(*group, shown);
  }
}

engine::GameObject* ObjectPool::GetObject(engine::Transform* parent, bool& instantiated) {
  instantiated = false;
  std::size_t index = 0;
  while (index < poolObjects_.size() && !parked_[index]) ++index;
  PoolObject* poolObject = index < poolObjects_.size() ? poolObjects_[index].get() : nullptr;
  if (!poolObject) {
    poolObject = &createCopy();
    // The copy was appended, so the flag cleared below must be the last one.
    index = poolObjects_.size() - 1;
    instantiated = true;
  }
  show(*poolObject, true);
  poolObject->isInPool_ = false;
  parked_[index] = false;
  if (parent) poolObject->transform().setParent(parent, false);
  return &poolObject->gameObject();
}

void ObjectPool::ReturnObjectToPool(PoolObject& poolObject) {
  poolObject.transform().setParent(parent_.get(), false);
  show(poolObject, false);
  poolObject.isInPool_ = true;
  // poolIndex_ counts in the list of the pool that made the copy, so it must not index another
  // pool's flags.
  if (poolObject.pool_ == this) parked_[poolObject.poolIndex_] = true;
}

void ObjectPool::ReturnObjectToPool(engine::GameObject& object) {
  auto* poolObject = object.GetComponent<PoolObject>();
  if (!poolObject || !poolObject->pool_) {
    spdlog::warn("[ObjectPool] ReturnToPool: {} does not belong to any pool.", object.name());
    return;
  }
  poolObject->pool_->ReturnObjectToPool(*poolObject);
}

void ObjectPool::ReturnAllObjectsToPool() {
  for (const auto& copy : poolObjects_)
    if (copy) ReturnObjectToPool(*copy);
}

}  // namespace Quorvane
