#include "platform/core/asset_library.h"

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
  // Data names files inside assets/ only: no absolute paths, no climbing out.
  const std::filesystem::path rel(relativePath);
  for (const auto& part : rel)
    if (part == "..") throw DataError(relativePath + ": asset paths may not leave the asset folder");
  if (rel.is_absolute()) throw DataError(relativePath + ": asset paths are relative to the asset folder");
  Json doc = readJsonFile(resolve(relativePath));
  return documents_.emplace(relativePath, std::move(doc)).first->second;
}

GameObject& AssetLibrary::prototype(const std::string& relativePath) {
  auto it = prototypes_.find(relativePath);
  if (it != prototypes_.end() && ObjectTable::isAlive(it->second->id())) return *it->second;
  const Json& doc = json(relativePath);
  const std::string source = resolve(relativePath).string();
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
