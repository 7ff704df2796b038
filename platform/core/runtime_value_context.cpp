#include "platform/core/runtime_value_context.h"

#include "platform/core/asset_library.h"
#include "platform/core/data_error.h"
#include "platform/core/world.h"

namespace engine {

bool resolveCommonReference(AssetLibrary& assets, const Json& ref, GameObject*& out) {
  if (ref.is_null()) {
    out = nullptr;
    return true;
  }
  if (ref.is_object() && ref.size() == 1 && ref.contains("template") && ref["template"].is_string()) {
    out = &assets.prototype(ref["template"].get<std::string>());
    return true;
  }
  return false;
}

GameObject* RuntimeValueContext::resolveObject(const Json& ref, const std::string& jsonPath) {
  GameObject* out = nullptr;
  if (resolveCommonReference(world_.assets(), ref, out)) return out;
  if (!ref.is_object() || !ref.contains("ref") || !ref["ref"].is_string())
    throw DataError(jsonPath + (jsonPath.empty() ? "" : ": ") + "expected {\"ref\": path}, {\"template\": file} or null");
  const std::string path = ref["ref"].get<std::string>();
  out = world_.Find(path, true);
  if (!out) throw DataError((jsonPath.empty() ? "" : jsonPath + ": ") + "no object at \"" + path + "\"");
  return out;
}

AssetLibrary& RuntimeValueContext::assets() { return world_.assets(); }

}  // namespace engine
