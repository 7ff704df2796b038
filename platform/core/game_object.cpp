/*
 * Works out an object's active state and path by walking up its transform's parents, and tells the
 * world when its own flag or its components change.
 */
#include "platform/core/game_object.h"

#include "platform/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  // Must be read before the flag changes, as the old state is lost afterwards.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  world_->onActiveChanged(*this, was);
}

std::string GameObject::path() const {
  std::string out = name_;
  for (const Transform* t = transform_.parent(); t; t = t->parent()) out = t->gameObject().name() + "/" + out;
  return out;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Set before the world is told, since the component's world() and transform() go through it.
  c.owner_ = this;
  components_.push_back(std::move(component));
  world_->onComponentAttached(c);
}

}  // namespace engine
