/*
 * Turns relative asset paths into parsed documents, prototypes and typed values, with caches keyed
 * by the path exactly as written. A handle from templateRef holds just a reserved id; resolving it
 * calls prototype, which builds the root under that id and then runs the checks queued by
 * checkWhenBuilt. Both prototype and readData take their document from json and erase it after
 * success. Nested prototype calls share templatesBeingBuilt_, which is how a cycle or too deep a
 * nesting is noticed.
 */
#include "platform/core/asset_library.h"

#include <algorithm>
#include <system_error>

#include "platform/core/asset_path.h"
#include "platform/core/data_error.h"
#include "platform/core/object_builder.h"
#include "platform/core/world.h"

namespace engine {

std::filesystem::path AssetLibrary::resolve(const std::string& relativePath) const {
  return world_.assetDir() / relativePath;
}

const Json& AssetLibrary::json(const std::string& relativePath) {
  auto it = documents_.find(relativePath);
  if (it != documents_.end()) return it->second;
  Json doc = readJsonFile(assetPathInside(world_.assetDir(), relativePath));
  // Callers hold this reference while nested builds add and erase other documents; that works
  // because map entries do not move. It ends when this path's own entry is erased.
  return documents_.emplace(relativePath, std::move(doc)).first->second;
}

namespace {

// With chain {a, b} and last a, the text is "a -> b -> a".
std::string chainText(const std::vector<std::string>& chain, const std::string& last) {
  std::string out;
  for (const std::string& file : chain) out += file + " -> ";
  return out + last;
}

// Keeps the list of templates whose building is under way, for cycle detection.
struct BuildingTemplate {
  std::vector<std::string>& list;
  BuildingTemplate(std::vector<std::string>& l, const std::string& file) : list(l) { list.push_back(file); }
  ~BuildingTemplate() { list.pop_back(); }
};

}  // namespace

// Reserved ids carry callbacks that capture this library, so they must be removed before it goes.
AssetLibrary::~AssetLibrary() { dropUnbuiltTemplates(); }

void AssetLibrary::throwIfBeingBuilt(const std::string& relativePath) const {
  if (std::find(templatesBeingBuilt_.begin(), templatesBeingBuilt_.end(), relativePath) != templatesBeingBuilt_.end())
    throw DataError(resolve(relativePath).string() + ": template cycle: " + chainText(templatesBeingBuilt_, relativePath));
}

GameObject& AssetLibrary::prototype(const std::string& relativePath) {
  auto it = prototypes_.find(relativePath);
  // An entry whose object has been destroyed counts as a miss: the template is built again and the
  // entry overwritten.
  if (it != prototypes_.end() && ObjectTable::isAlive(it->second->id())) return *it->second;
  const std::string source = resolve(relativePath).string();
  throwIfBeingBuilt(relativePath);
  if (templatesBeingBuilt_.size() >= kMaxTemplateNesting)
    throw DataError(source + ": templates nested more than " + std::to_string(kMaxTemplateNesting) +
                    " deep: " + chainText(templatesBeingBuilt_, relativePath));
  // Popped on return and on a throw alike, so a failed build is not taken for a cycle at the next
  // try.
  BuildingTemplate building(templatesBeingBuilt_, relativePath);
  const Json& doc = json(relativePath);
  if (!doc.is_object() || !doc.contains("object")) throw DataError(source + ": /object: a template holds one object entry");
  // A handle given out earlier names this prototype: its root takes the handle's id.
  UnbuiltTemplate waiting;
  if (auto handle = unbuilt_.find(relativePath); handle != unbuilt_.end()) {
    waiting = std::move(handle->second);
    unbuilt_.erase(handle);
    // An id whose reservation has ended cannot be given to the root; the checks queued with it
    // still run.
    if (!ObjectTable::isReserved(waiting.id)) waiting.id = {};
  }
  ObjectBuilder builder(world_, source);
  GameObject* root = nullptr;
  try {
    {
      // The inner scope ends the hold before the checks run, so they see a finished prototype.
      World::LifecycleHold hold(world_);
      root = builder.build(doc["object"], nullptr, "/object", ObjectHome::Prototype, waiting.id);
      builder.finish();
    }
    for (const auto& check : waiting.checks) check(*root);
  } catch (...) {
    // A failure in building or in a check destroys the tops still alive. The root was not yet put
    // in prototypes_, so no entry points to it.
    for (GameObject* top : builder.tops())
      if (ObjectTable::isAlive(top->id())) world_.destroyPrototype(*top);
    throw;
  }
  prototypes_[relativePath] = root;
  documents_.erase(relativePath);
  return *root;
}

Ref<GameObject> AssetLibrary::templateRef(const std::string& relativePath) {
  if (auto it = prototypes_.find(relativePath); it != prototypes_.end() && ObjectTable::isAlive(it->second->id()))
    return Ref<GameObject>(it->second);
  throwIfBeingBuilt(relativePath);
  if (auto it = unbuilt_.find(relativePath); it != unbuilt_.end() && ObjectTable::isReserved(it->second.id))
    return Ref<GameObject>(it->second.id);
  // The error_code form: a name the system refuses (too long, say) is a missing file, not a throw.
  std::error_code unreadable;
  const std::filesystem::path file = assetPathInside(world_.assetDir(), relativePath);
  if (!std::filesystem::is_regular_file(file, unreadable)) throw DataError(file.string() + ": cannot open file");
  // The path is captured by value because the callback runs after this call has returned.
  const ObjectId id = ObjectTable::reserve([this, relativePath] { return &prototype(relativePath); });
  unbuilt_[relativePath] = UnbuiltTemplate{id, {}};
  return Ref<GameObject>(id);
}

void AssetLibrary::checkWhenBuilt(const Ref<GameObject>& ref, std::function<void(const GameObject&)> check) {
  if (ObjectTable::isReserved(ref.id())) {
    for (auto& [file, waiting] : unbuilt_)
      if (waiting.id == ref.id()) {
        waiting.checks.push_back(std::move(check));
        return;
      }
  }
  if (const GameObject* built = ref.get()) check(*built);
}

void AssetLibrary::dropUnbuiltTemplates() {
  for (const auto& [file, waiting] : unbuilt_) ObjectTable::remove(waiting.id);
  unbuilt_.clear();
}

void AssetLibrary::readData(const std::string& relativePath, void* target,
                            void (*read)(void*, const Json&, ValueContext&, const std::string&)) {
  const Json& doc = json(relativePath);
  ObjectBuilder context(world_, resolve(relativePath).string());
  // A top-level "data" key always means the wrapped form, so a bare object cannot have a field of
  // that name. The JSON path passed on matches the choice, "/data" or empty, to keep error
  // messages exact.
  const bool wrapped = doc.is_object() && doc.contains("data");
  read(target, wrapped ? doc["data"] : doc, context, wrapped ? "/data" : "");
  documents_.erase(relativePath);
}

}  // namespace engine
