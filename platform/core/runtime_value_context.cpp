/*
 * Turns a JSON reference into an object pointer. Null and the template form are settled first
 * without searching the world; what is left must carry a string "ref", whose path is looked up
 * among the world's objects, inactive ones included. A malformed reference or a path that finds
 * nothing throws DataError, prefixed with the JSON path when there is one.
 */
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
  if (const std::string* file = templateNamedBy(ref)) {
    out = &assets.prototype(*file);
    return true;
  }
  return false;
}

const std::string* templateNamedBy(const Json& ref) {
  // An extra key beside "template" already makes this another form.
  if (!ref.is_object() || ref.size() != 1) return nullptr;
  const auto it = ref.find("template");
  // The pointer aims into `ref` itself, so it is good only while `ref` lives unchanged.
  return it != ref.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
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
