/*
 * Finds members of a type by scanning in declaration order, and component types through two hash
 * maps that add fills together; a miss gives nullptr.
 */
#include "platform/core/reflect/type_info.h"

#include <algorithm>

namespace engine {

const FieldInfo* TypeInfo::findField(std::string_view fieldName) const {
  for (const auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

// With overloads, a negative inputCount takes the one declared first.
const MethodInfo* TypeInfo::findMethod(std::string_view methodName, int inputCount) const {
  for (const auto& m : methods)
    if (m.name == methodName && (inputCount < 0 || m.inputCount == inputCount)) return &m;
  return nullptr;
}

// Only the address is stored, so info must outlive the registry; adding it again changes nothing.
void TypeRegistry::add(const TypeInfo& info) {
  byName_[info.name] = &info;
  byType_[info.type] = &info;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

// Sorted because hash map order is unspecified.
std::vector<std::string> TypeRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, info] : byName_) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
