#pragma once
// Resolves references given at run time (automation protocol, delayed calls): {"ref": "A/B/C"}
// is a path from a root of the world (inactive objects included), {"template": file} a template.
#include "platform/core/reflect/type_info.h"

namespace engine {

class World;

class RuntimeValueContext : public ValueContext {
 public:
  explicit RuntimeValueContext(World& world) : world_(world) {}
  GameObject* resolveObject(const Json& ref, const std::string& jsonPath) override;
  AssetLibrary& assets() override;
  std::string source() const override { return {}; }

 private:
  World& world_;
};

// Shared by every context: the template form and null; returns false when `ref` is a path form.
bool resolveCommonReference(AssetLibrary& assets, const Json& ref, GameObject*& out);
// The file a template reference ({"template": file}) names; nullptr for any other form.
const std::string* templateNamedBy(const Json& ref);

}  // namespace engine
