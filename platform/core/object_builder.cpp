/*
 * Turns JSON entries into live objects in two phases. build() checks an entry, creates the object
 * or clones a template, applies its plain properties and transform, adds components and recurses
 * into children, while field values are only queued. finish() must follow once all top entries are
 * built: it sets the queued fields, resolving references by path from the top objects, and then
 * checks required ones. Both phases share the lists of tops, pending fields and built components,
 * and the JSON must outlive finish().
 */
#include "platform/core/object_builder.h"

#include <set>

#include "platform/core/asset_library.h"
#include "platform/core/data_error.h"
#include "platform/core/reflect/codec.h"
#include "platform/core/reflect/type_registry.h"
#include "platform/core/runtime_value_context.h"
#include "platform/core/world.h"

namespace engine {

namespace {
const std::set<std::string> kEntryKeys = {"name", "tag", "layer", "active", "position", "rotation",
                                          "scale", "template", "components", "children"};
const std::set<std::string> kComponentKeys = {"type", "enabled", "fields"};

// Counts the root as well: a root with two children, one of which has a child of its own, gives 4.
std::size_t treeSize(const Transform& root) {
  std::size_t n = 1;
  for (std::size_t i = 0; i < root.childCount(); ++i) n += treeSize(*root.child(i));
  return n;
}
}  // namespace

// Called before the objects are made, so a file over the limit is refused without creating the
// excess. Exactly 10000 passes; 9990 already made plus a template of 11 gives 10001 and fails.
void ObjectBuilder::countObjects(std::size_t count, const std::string& jsonPath) {
  objectsMade_ += count;
  if (objectsMade_ > kMaxObjectsPerFile)
    fail(jsonPath, "more than " + std::to_string(kMaxObjectsPerFile) + " objects in one file (template copies included)");
}

void ObjectBuilder::fail(const std::string& jsonPath, const std::string& problem) const {
  throw DataError(source_ + ": " + jsonPath + ": " + problem);
}

// Only the top call passes a rootId; the recursive calls for children leave it none, so they get
// ordinary ids. The home is handed down unchanged.
GameObject* ObjectBuilder::build(const Json& entry, Transform* parent, const std::string& jsonPath, ObjectHome home,
                                 ObjectId rootId) {
  if (!entry.is_object()) fail(jsonPath, "expected an object entry");
  for (auto it = entry.begin(); it != entry.end(); ++it)
    if (!kEntryKeys.count(it.key())) fail(jsonPath + "/" + it.key(), "unknown key of an object entry");

  GameObject* object = nullptr;
  if (entry.contains("template")) {
    const Json& t = entry["template"];
    if (!t.is_string()) fail(jsonPath + "/template", "expected a template file name");
    GameObject& prototype = world_.assets().prototype(t.get<std::string>());
    countObjects(treeSize(prototype.transform()), jsonPath + "/template");
    // Claimed after the prototype lookup and the count check, because the next Object constructed
    // takes the id, whatever it is, and a failure in between would leave the claim open.
    if (!rootId.isNone()) ObjectTable::claimNext(rootId);  // the copy's root is made first
    object = world_.cloneTree(prototype, parent);
  } else {
    // A placeholder: the entry's name is applied below for both branches, so a template instance
    // keeps the template's name unless the entry gives one.
    std::string name = "Object";
    if (entry.contains("name") && !entry["name"].is_string()) fail(jsonPath + "/name", "expected a string");
    countObjects(1, jsonPath);
    if (!rootId.isNone()) ObjectTable::claimNext(rootId);
    object = world_.CreateObject(name, parent);
  }
  if (home == ObjectHome::Prototype && !parent) world_.makePrototype(*object);
  if (!parent) tops_.push_back(object);

  if (entry.contains("name")) {
    if (!entry["name"].is_string()) fail(jsonPath + "/name", "expected a string");
    object->setName(entry["name"].get<std::string>());
  }
  if (entry.contains("tag")) {
    if (!entry["tag"].is_string()) fail(jsonPath + "/tag", "expected a string");
    object->setTag(entry["tag"].get<std::string>());
  }
  if (entry.contains("layer")) {
    const Json& l = entry["layer"];
    if (!l.is_number_integer() || l.get<int>() < 0 || l.get<int>() > 31) fail(jsonPath + "/layer", "expected a layer from 0 to 31");
    object->setLayer(l.get<int>());
  }
  if (entry.contains("active")) {
    if (!entry["active"].is_boolean()) fail(jsonPath + "/active", "expected true or false");
    // Written straight to the member instead of through SetActive, so this step only stores the
    // flag.
    object->activeSelf_ = entry["active"].get<bool>();
  }
  applyTransform(*object, entry, jsonPath);
  if (entry.contains("components")) addComponents(*object, entry["components"], jsonPath + "/components");
  if (entry.contains("children")) {
    const Json& children = entry["children"];
    if (!children.is_array()) fail(jsonPath + "/children", "expected an array");
    if (children.size() > kMaxChildrenPerObject)
      fail(jsonPath + "/children", std::to_string(children.size()) + " children; at most " +
                                       std::to_string(kMaxChildrenPerObject) + " per object");
    // Entries here add new children after those a template copy brought; they are not matched to
    // existing ones by name.
    for (std::size_t i = 0; i < children.size(); ++i)
      build(children[i], &object->transform(), jsonPath + "/children/" + std::to_string(i), home);
  }
  return object;
}

// Values are local to the parent. A missing key leaves the current value, so a template instance
// keeps the template's.
void ObjectBuilder::applyTransform(GameObject& object, const Json& entry, const std::string& jsonPath) {
  Transform& t = object.transform();
  if (entry.contains("position")) {
    glm::vec3 p{};
    Codec<glm::vec3>::fromJson(p, entry["position"], *this, jsonPath + "/position");
    t.setLocalPosition(p);
  }
  if (entry.contains("rotation")) {
    glm::quat q{};
    Codec<glm::quat>::fromJson(q, entry["rotation"], *this, jsonPath + "/rotation");
    t.setLocalRotation(q);
  }
  if (entry.contains("scale")) {
    glm::vec3 s{};
    Codec<glm::vec3>::fromJson(s, entry["scale"], *this, jsonPath + "/scale");
    t.setLocalScale(s);
  }
}

void ObjectBuilder::addComponents(GameObject& object, const Json& list, const std::string& jsonPath) {
  if (!list.is_array()) fail(jsonPath, "expected an array of components");
  if (list.size() > kMaxComponentsPerObject)
    fail(jsonPath, std::to_string(list.size()) + " components; at most " + std::to_string(kMaxComponentsPerObject) +
                       " per object");
  // Only what the object had before its entries (from a template) is overridden, each at most once.
  const std::size_t inherited = object.components().size();
  // With template components A, B, A and three entries of type A, the first entry overrides index
  // 0, the second index 2, and the third finds none left and adds a new component at index 3.
  std::vector<bool> overridden(inherited, false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string path = jsonPath + "/" + std::to_string(i);
    const Json& c = list[i];
    if (!c.is_object()) fail(path, "expected a component entry");
    for (auto it = c.begin(); it != c.end(); ++it)
      if (!kComponentKeys.count(it.key())) fail(path + "/" + it.key(), "unknown key of a component entry");
    if (!c.contains("type") || !c["type"].is_string()) fail(path + "/type", "missing component type");
    const std::string typeName = c["type"].get<std::string>();
    const TypeInfo* info = types().find(typeName);
    if (!info || !info->addTo) fail(path + "/type", "unknown component \"" + typeName + "\"");

    // A template instance may already carry the component: the entry then overrides its fields.
    Component* component = nullptr;
    // The bound is the inherited count, not the current size, so a component added by an earlier
    // entry is never taken for an override.
    for (std::size_t k = 0; k < inherited && !component; ++k) {
      const Component& existing = *object.components()[k];
      // Compares exact dynamic types: an entry for a base type does not override a component of a
      // derived type.
      if (overridden[k] || std::type_index(typeid(existing)) != info->type) continue;
      overridden[k] = true;
      component = object.components()[k].get();
    }
    if (!component) component = info->addTo(object);
    // Overridden components are recorded too, so their required fields are checked again in
    // finish().
    built_.push_back({component->id(), path});

    if (c.contains("enabled")) {
      if (!c["enabled"].is_boolean()) fail(path + "/enabled", "expected true or false");
      component->enabled_ = c["enabled"].get<bool>();
    }
    if (!c.contains("fields")) continue;
    const Json& fields = c["fields"];
    if (!fields.is_object()) fail(path + "/fields", "expected an object");
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      const FieldInfo* f = info->findField(it.key());
      if (!f) fail(path + "/fields/" + it.key(), "unknown field of " + typeName);
      if (f->role != FieldRole::Serialized) fail(path + "/fields/" + it.key(), "not a serialised field of " + typeName);
      // Keeps a pointer into the entry's JSON rather than a copy, so the document must stay alive
      // and unchanged until finish().
      pending_.push_back({component->id(), f, &it.value(), path + "/fields/" + it.key()});
    }
  }
}

void ObjectBuilder::finish() {
  // All fields are set before the first required check, and names are final by now, so references
  // resolve against the finished hierarchy.
  for (const PendingField& p : pending_) {
    auto* c = static_cast<Component*>(ObjectTable::resolve(p.component));
    // Components are held by id, so one that no longer exists is skipped rather than reached
    // through a dangling pointer.
    if (!c) continue;
    p.field->set(c->type().selfOf(c), *p.value, *this, p.jsonPath);
  }
  pending_.clear();
  for (const BuiltComponent& b : built_) checkRequired(b);
  built_.clear();
}

// Judges the field's current value read back as JSON, not its presence in the entry, so a
// reference inherited from a template satisfies the requirement.
void ObjectBuilder::checkRequired(const BuiltComponent& built) const {
  auto* c = static_cast<Component*>(ObjectTable::resolve(built.component));
  if (!c) return;
  const TypeInfo& type = c->type();
  for (const FieldInfo& f : type.fields)
    if (f.required && f.get(type.selfOf(c)).is_null())
      fail(built.jsonPath + "/fields/" + f.name, "required reference of " + type.name + " is not set");
}

GameObject* ObjectBuilder::resolveObject(const Json& ref, const std::string& jsonPath) {
  GameObject* out = nullptr;
  // Forms handled by the shared helper are answered first; what remains must be a path reference.
  if (resolveCommonReference(world_.assets(), ref, out)) return out;
  if (!ref.is_object() || !ref.contains("ref") || !ref["ref"].is_string())
    fail(jsonPath, "expected {\"ref\": path}, {\"template\": file} or null");
  const std::string path = ref["ref"].get<std::string>();
  // A path starts at a top object of this file; inside a template it may also start below its root.
  const auto slash = path.find('/');
  // "Player/Arm/Gun" splits into "Player" and "Arm/Gun". Without a slash, substr takes the whole
  // path as the first part and the rest is empty.
  const std::string first = path.substr(0, slash);
  const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
  // Tops may share a name: they are tried in build order, and one that lacks the rest of the path
  // does not end the search. A lone "." gives the first top built.
  for (GameObject* top : tops_) {
    if (path == ".") return top;
    if (top->name() == first) {
      if (rest.empty()) return top;
      if (Transform* t = top->transform().find(rest)) return &t->gameObject();
    }
  }
  // Tried last, so a match on the top's own name wins over a child path. It applies to any file
  // with a single top, where "Arm/Gun" then works without the root's name.
  if (tops_.size() == 1)
    if (Transform* t = tops_[0]->transform().find(path)) return &t->gameObject();
  fail(jsonPath, "dangling reference: no object at \"" + path + "\"");
}

AssetLibrary& ObjectBuilder::assets() { return world_.assets(); }

}  // namespace engine
