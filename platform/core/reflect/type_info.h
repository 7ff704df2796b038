#pragma once
// Run-time type descriptions built from each type's single Reflect(TypeBuilder<T>&) declaration.
// One description serves data loading, cloning, delayed calls by name and the automation protocol.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/object_id.h"

namespace engine {

using Json = nlohmann::json;
class Object;
class GameObject;
class Component;
class AssetLibrary;

// Resolves what data writes as references: {"ref": "A/B"} paths and {"template": "file"} templates.
class ValueContext {
 public:
  virtual ~ValueContext() = default;
  // The object a reference names, or nullptr for a JSON null. Throws DataError for a dangling one.
  virtual GameObject* resolveObject(const Json& ref, const std::string& jsonPath) = 0;
  virtual AssetLibrary& assets() = 0;
  // Text that prefixes error messages (the file being read).
  virtual std::string source() const = 0;
};

// Maps originals to their copies while a tree is cloned, so references inside it follow the copy.
class CloneMap {
 public:
  void add(ObjectId original, Object* copy) { map_[original] = copy; }
  Object* find(ObjectId original) const {
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<ObjectId, Object*> map_;
};

enum class FieldRole { Serialized, State, Property };

struct FieldInfo {
  std::string name;
  FieldRole role = FieldRole::Serialized;
  bool writable = true;
  // A reference the data must set: loading fails, naming the file and path, when it is none.
  bool required = false;
  std::function<Json(const void* self)> get;
  // Throws DataError (bad value).
  std::function<void(void* self, const Json& value, ValueContext& ctx, const std::string& jsonPath)> set;
  // Serialized fields only: copy from a live original during cloning.
  std::function<void(void* self, const void* original, const CloneMap& map)> copy;
};

struct MethodResult {
  Json result;                   // null for void
  std::vector<Json> out;         // values of out-parameters, in order
};

struct MethodInfo {
  std::string name;
  int inputCount = 0;            // arguments taken from the call (out-parameters excluded)
  // Throws ArgumentError when arguments do not fit.
  std::function<MethodResult(void* self, const Json& args, ValueContext& ctx)> invoke;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  // Components only: adds a default-constructed instance to an object, and turns a component of
  // this type into the `self` pointer that field and method accessors take.
  std::function<Component*(GameObject&)> addTo;
  void* (*selfOf)(Component*) = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  const FieldInfo* findField(std::string_view fieldName) const;
  // The overload of `methodName` taking `inputCount` arguments; with -1, the first of that name.
  const MethodInfo* findMethod(std::string_view methodName, int inputCount = -1) const;
  bool hasMethod(std::string_view methodName) const { return findMethod(methodName) != nullptr; }
};

// Component types by their names, for data files and the automation protocol.
class TypeRegistry {
 public:
  void add(const TypeInfo& info);
  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  std::vector<std::string> names() const;

 private:
  std::unordered_map<std::string, const TypeInfo*> byName_;
  std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

}  // namespace engine
