#pragma once
// ObjectBuilder: turns the object entries of a scene or template file into objects. Objects and
// components are made first; fields are applied in finish(), when every object of the file exists,
// so references may point forward. Entry form:
//   {"name", "tag", "layer", "active", "position", "rotation" (Euler degrees), "scale",
//    "template": "templates/x.json" (start from a copy of that template),
//    "components": [{"type": "T", "enabled": true, "fields": {...}}], "children": [...]}
// Every problem throws DataError naming the file, the JSON path and what is wrong, a required
// reference left unset included. Each component entry makes its own component, except that the
// n-th entry of a type overrides the n-th component of that type a template instance already has.
//
// Sizes are bounded so a broken or hostile file is refused at once instead of loading for minutes:
// at most kMaxChildrenPerObject children and kMaxComponentsPerObject components in one entry, and
// kMaxObjectsPerFile objects made by one file, copies of templates included.
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_info.h"

namespace engine {

class World;

inline constexpr std::size_t kMaxChildrenPerObject = 1024;
inline constexpr std::size_t kMaxComponentsPerObject = 64;
inline constexpr std::size_t kMaxObjectsPerFile = 10000;

class ObjectBuilder : public ValueContext {
 public:
  ObjectBuilder(World& world, std::string source) : world_(world), source_(std::move(source)) {}

  // `rootId`, when given, is a reservation (ObjectTable::reserve) the top object takes as its id.
  GameObject* build(const Json& entry, Transform* parent, const std::string& jsonPath, ObjectHome home,
                    ObjectId rootId = {});
  void finish();
  const std::vector<GameObject*>& tops() const { return tops_; }

  GameObject* resolveObject(const Json& ref, const std::string& jsonPath) override;
  AssetLibrary& assets() override;
  std::string source() const override { return source_; }

 private:
  [[noreturn]] void fail(const std::string& jsonPath, const std::string& problem) const;
  void applyTransform(GameObject& object, const Json& entry, const std::string& jsonPath);
  void addComponents(GameObject& object, const Json& list, const std::string& jsonPath);
  // Counts objects about to be made by this file; refuses the file past kMaxObjectsPerFile.
  void countObjects(std::size_t count, const std::string& jsonPath);

  struct PendingField {
    ObjectId component;
    const FieldInfo* field;
    const Json* value;
    std::string jsonPath;
  };
  World& world_;
  std::string source_;
  std::vector<GameObject*> tops_;
  std::vector<PendingField> pending_;
  struct BuiltComponent {
    ObjectId component;
    std::string jsonPath;
  };
  std::vector<BuiltComponent> built_;
  void checkRequired(const BuiltComponent& built) const;
  std::size_t objectsMade_ = 0;
};

}  // namespace engine
