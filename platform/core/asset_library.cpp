#include "platform/core/asset_library.h"

#include <algorithm>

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
  return documents_.emplace(relativePath, std::move(doc)).first->second;
}

namespace {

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

GameObject& AssetLibrary::prototype(const std::string& relativePath) {
  auto it = prototypes_.find(relativePath);
  if (it != prototypes_.end() && ObjectTable::isAlive(it->second->id())) return *it->second;
  const std::string source = resolve(relativePath).string();
  if (std::find(templatesBeingBuilt_.begin(), templatesBeingBuilt_.end(), relativePath) != templatesBeingBuilt_.end())
    throw DataError(source + ": template cycle: " + chainText(templatesBeingBuilt_, relativePath));
  if (templatesBeingBuilt_.size() >= kMaxTemplateNesting)
    throw DataError(source + ": templates nested more than " + std::to_string(kMaxTemplateNesting) +
                    " deep: " + chainText(templatesBeingBuilt_, relativePath));
  BuildingTemplate building(templatesBeingBuilt_, relativePath);
  const Json& doc = json(relativePath);
  if (!doc.is_object() || !doc.contains("object")) throw DataError(source + ": /object: a template holds one object entry");
  ObjectBuilder builder(world_, source);
  GameObject* root = nullptr;
  {
    World::LifecycleHold hold(world_);
    root = builder.build(doc["object"], nullptr, "/object", ObjectHome::Prototype);
    builder.finish();
  }
  prototypes_[relativePath] = root;
  return *root;
}

void AssetLibrary::readData(const std::string& relativePath, void* target,
                            void (*read)(void*, const Json&, ValueContext&, const std::string&)) {
  const Json& doc = json(relativePath);
  ObjectBuilder context(world_, resolve(relativePath).string());
  const bool wrapped = doc.is_object() && doc.contains("data");
  read(target, wrapped ? doc["data"] : doc, context, wrapped ? "/data" : "");
}

}  // namespace engine
