#pragma once
// Shared checks for reading the level's data assets: entries that must be present, lists that
// must be long enough, template references that must name existing files. Every failure throws
// engine::DataError naming the file, the JSON path of the entry and the problem.
#include <cstddef>
#include <initializer_list>
#include <string>

#include "platform/core/reflect/type_builder.h"

namespace game::catalogue {

using engine::Json;
using engine::ValueContext;

[[noreturn]] void Fail(ValueContext& ctx, const std::string& path, const std::string& problem);

// `j` is an object holding every key of `required`.
void RequireEntries(const Json& j, ValueContext& ctx, const std::string& path, std::initializer_list<const char*> required);
// `j[key]` is an array of at least `minimum` entries.
void RequireList(const Json& j, const char* key, std::size_t minimum, ValueContext& ctx, const std::string& path);
// Every entry of the array `j[key]` is {"template": file} naming a file that exists.
void RequireTemplates(const Json& j, const char* key, ValueContext& ctx, const std::string& path);
// Every entry of the array `j[key]` is an object holding every key of `required`.
void RequireEntriesOfEach(const Json& j, const char* key, ValueContext& ctx, const std::string& path,
                          std::initializer_list<const char*> required);

inline std::string Child(const std::string& path, const std::string& key) { return path + "/" + key; }

// Field-by-field reading, showing and copying of a reflected struct (what the engine does for
// plain structs, for types whose codec adds checks).
template <class T>
void ReadFields(T& v, const Json& j, ValueContext& ctx, const std::string& path) {
  const engine::TypeInfo& info = engine::typeInfoOf<T>();
  for (auto it = j.begin(); it != j.end(); ++it) {
    const engine::FieldInfo* f = info.findField(it.key());
    if (!f || f->role != engine::FieldRole::Serialized) Fail(ctx, Child(path, it.key()), std::string("unknown entry of ") + T::TypeName);
    f->set(&v, it.value(), ctx, Child(path, it.key()));
  }
}

template <class T>
Json FieldsToJson(const T& v) {
  Json o = Json::object();
  for (const auto& f : engine::typeInfoOf<T>().fields) o[f.name] = f.get(&v);
  return o;
}

template <class T>
void CopyFields(T& dst, const T& src, const engine::CloneMap& map) {
  for (const auto& f : engine::typeInfoOf<T>().fields)
    if (f.copy) f.copy(&dst, &src, map);
}

}  // namespace game::catalogue
