// Cloning: World::Instantiate and the tree copy it rests on.
#include <cassert>

#include "platform/core/reflect/type_info.h"
#include "platform/core/reflect/type_registry.h"
#include "platform/core/world.h"

namespace engine {

namespace {

// One copied component waiting for its field values. Pairs are collected while the tree is built
// and used once the map is complete; both component pointers are borrowed.
struct ClonePair {
  Component* copy;
  const Component* original;
  const TypeInfo* type;
};

// Copies one object, then recurses into its children, recording the object, its transform and each
// component in the map under the original's id. Field values are left to cloneTree, since a field
// may refer to an object further down the tree that has no copy yet.
GameObject* copyObjects(World& world, const GameObject& original, Transform* parent, CloneMap& map,
                        std::vector<ClonePair>& pairs) {
  GameObject* copy = world.CreateObject(original.name(), parent);
  copy->setTag(original.tag());
  copy->setLayer(original.layer());
  if (!original.activeSelf()) copy->SetActive(false);  // under a hold: no calls
  Transform& t = copy->transform();
  t.setLocalPosition(original.transform().localPosition());
  t.setLocalRotation(original.transform().localRotation());
  t.setLocalScale(original.transform().localScale());
  map.add(original.id(), copy);
  map.add(original.transform().id(), &t);
  for (const auto& c : original.components()) {
    // typeid on the dereferenced pointer gives the dynamic type, so the copy gets the component's
    // most derived type.
    const TypeInfo* info = types().find(std::type_index(typeid(*c)));
    assert(info && info->addTo && "Only registered component types can be cloned.");
    Component* nc = info->addTo(*copy);
    if (!c->enabled()) nc->setEnabled(false);
    map.add(c->id(), nc);
    pairs.push_back({nc, c.get(), info});
  }
  for (const Transform* child : original.transform().children())
    copyObjects(world, child->gameObject(), &t, map, pairs);
  return copy;
}

}  // namespace

GameObject* World::cloneTree(const GameObject& original, Transform* parent) {
  // The hold lasts until this function returns, so callers can still place the copy before
  // activateTree.
  LifecycleHold hold(*this);
  CloneMap map;
  std::vector<ClonePair> pairs;
  GameObject* root = copyObjects(*this, original, parent, map, pairs);
  for (const ClonePair& p : pairs) {
    void* self = p.type->selfOf(p.copy);
    const void* from = p.type->selfOf(const_cast<Component*>(p.original));
    // Fields with no copy function keep what addTo gave them.
    for (const FieldInfo& f : p.type->fields)
      if (f.copy) f.copy(self, from, map);
  }
  return root;
}

// With worldPositionStays the copy takes the original's world position and rotation whatever its
// parent: an original at local x 2 under an unrotated, unscaled parent at x 10, copied without a
// parent, lands at 12 rather than 2. Scale stays the local one.
GameObject* World::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  GameObject* copy = cloneTree(original, parent);
  if (worldPositionStays) {
    copy->transform().setPosition(original.transform().position());
    copy->transform().setRotation(original.transform().rotation());
  }
  activateTree(*copy);
  return copy;
}

GameObject* World::Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation, Transform* parent) {
  GameObject* copy = cloneTree(original, parent);
  copy->transform().setPosition(position);
  copy->transform().setRotation(rotation);
  activateTree(*copy);
  return copy;
}

void World::makePrototype(GameObject& root) {
  removeFromRoots(root);
  prototypeRoots_.push_back(&root);
  // Home is stored per object, so the whole subtree is marked, not just the root.
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    o.home_ = ObjectHome::Prototype;
    for (Transform* c : o.transform().children()) mark(c->gameObject());
  };
  mark(root);
  // Prototypes never run: take their components off the update list.
  std::function<void(GameObject&)> forget = [&](GameObject& o) {
    for (auto& c : o.components_) forgetComponent(*c);
    for (Transform* c : o.transform().children()) forget(c->gameObject());
  };
  forget(root);
}

void World::destroyPrototype(GameObject& root) {
  destroyNow(root);
  if (lateLiveDirty_) compactLateLive();
}

}  // namespace engine
