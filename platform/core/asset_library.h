#pragma once
// AssetLibrary: loads and caches what lives under assets/: parsed JSON documents, templates (kept
// as prototype objects that never run) and typed data assets. Errors name the file and JSON path.
// A template named by a reference (a field's {"template": file}) is built when the reference is
// first resolved, not when it is read: a start builds only the templates its play reaches.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/json_file.h"
#include "platform/core/ref.h"

namespace engine {

class World;
class GameObject;
class ValueContext;

inline constexpr std::size_t kMaxTemplateNesting = 16;

class AssetLibrary {
 public:
  explicit AssetLibrary(World& world) : world_(world) {}
  ~AssetLibrary();
  AssetLibrary(const AssetLibrary&) = delete;
  AssetLibrary& operator=(const AssetLibrary&) = delete;

  std::filesystem::path resolve(const std::string& relativePath) const;
  // A parsed document, cached. Throws DataError. A template's or a data asset's document is let go
  // once its prototype or value is made (those are kept instead; a scene's stays for its reloads).
  const Json& json(const std::string& relativePath);
  // The prototype of a template file, built once. Throws DataError, also for a template that
  // includes itself (directly or through others; the message names the chain) and for templates
  // nested more than kMaxTemplateNesting files deep.
  GameObject& prototype(const std::string& relativePath);
  // A handle to the prototype of a template file, built when the handle is first resolved (a
  // DataError of its building is thrown there). Throws DataError at once for a file the folder
  // does not hold and for a template whose building is under way (it would include itself).
  Ref<GameObject> templateRef(const std::string& relativePath);
  // Runs `check` on the prototype behind `ref` when it is built, at once when it already is (or
  // not at all for none). A DataError it throws is that building's, thrown to whoever resolved it.
  void checkWhenBuilt(const Ref<GameObject>& ref, std::function<void(const GameObject&)> check);
  // Ends the handles of templates not built yet (they read as none): the world is going.
  void dropUnbuiltTemplates();
  // A typed data asset: the file holds {"data": {...}} or the object itself. Throws DataError.
  template <class T>
  Asset<T> data(const std::string& relativePath);

 private:
  void readData(const std::string& relativePath, void* target,
                void (*read)(void*, const Json&, ValueContext&, const std::string&));

  World& world_;
  std::map<std::string, Json> documents_;
  void throwIfBeingBuilt(const std::string& relativePath) const;

  std::map<std::string, GameObject*> prototypes_;
  struct UnbuiltTemplate {
    ObjectId id;
    std::vector<std::function<void(const GameObject&)>> checks;  // run once it is built
  };
  std::map<std::string, UnbuiltTemplate> unbuilt_;
  std::vector<std::string> templatesBeingBuilt_;  // outermost first
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> data_;
};

}  // namespace engine

#include "platform/core/reflect/codec.h"

namespace engine {

template <class T>
Asset<T> AssetLibrary::data(const std::string& relativePath) {
  const auto key = std::make_pair(relativePath, std::type_index(typeid(T)));
  auto it = data_.find(key);
  if (it != data_.end()) return Asset<T>(std::static_pointer_cast<T>(it->second), relativePath);
  auto value = std::make_shared<T>();
  readData(relativePath, value.get(), [](void* target, const Json& j, ValueContext& ctx, const std::string& path) {
    Codec<T>::fromJson(*static_cast<T*>(target), j, ctx, path);
  });
  data_[key] = value;
  return Asset<T>(value, relativePath);
}

}  // namespace engine
