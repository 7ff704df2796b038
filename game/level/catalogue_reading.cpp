/*
 * Checks raw JSON before a codec reads it, and reports the first problem found by throwing through
 * Fail. Paths grow by one Child call per level, so entry 2 of "roadInfos" is reported as the
 * asset's path followed by "/roadInfos/2". The list checks build on each other: RequireEntries
 * proves a key is there, RequireList that it holds an array, and the per-entry checks then walk
 * that array.
 */
#include "game/level/catalogue_reading.h"

#include <filesystem>
#include <system_error>

#include "platform/core/asset_library.h"

namespace game::catalogue {

// Callers go on without an else after this call, so it must not return; throwBadValue has to
// throw.
void Fail(ValueContext& ctx, const std::string& path, const std::string& problem) {
  engine::throwBadValue(&ctx, path, problem);
}

void RequireEntries(const Json& j, ValueContext& ctx, const std::string& path, std::initializer_list<const char*> required) {
  if (!j.is_object()) Fail(ctx, path, "expected an object, got " + std::string(j.type_name()));
  for (const char* key : required)
    if (!j.contains(key)) Fail(ctx, Child(path, key), "missing required entry");
}

void RequireList(const Json& j, const char* key, std::size_t minimum, ValueContext& ctx, const std::string& path) {
  // `at` throws its own error on an absent key, without the entry's path, so run RequireEntries
  // first or test the key with contains.
  const Json& list = j.at(key);
  if (!list.is_array()) Fail(ctx, Child(path, key), "expected a list");
  if (list.size() < minimum)
    Fail(ctx, Child(path, key),
         list.empty() ? std::string("empty list; a level needs at least ") + std::to_string(minimum)
                      : "holds " + std::to_string(list.size()) + " entries; a level needs at least " + std::to_string(minimum));
}

void RequireTemplates(const Json& j, const char* key, ValueContext& ctx, const std::string& path) {
  const Json& list = j.at(key);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string entryPath = Child(Child(path, key), std::to_string(i));
    const Json& entry = list[i];
    // The tests run in this order so that the lookup of "template" is made on an object known to
    // hold that key.
    if (!entry.is_object() || !entry.contains("template") || !entry["template"].is_string())
      Fail(ctx, entryPath, "expected {\"template\": file}");
    const std::string file = entry["template"].get<std::string>();
    // The error_code form: a name the system refuses (too long, say) is an unknown template, not a throw.
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(ctx.assets().resolve(file), unreadable))
      Fail(ctx, entryPath, "unknown template \"" + file + "\"");
  }
}

void RequireEntriesOfEach(const Json& j, const char* key, ValueContext& ctx, const std::string& path,
                          std::initializer_list<const char*> required) {
  // Expects an array, as RequireList leaves it proven; an empty one passes, since there is no
  // entry to test.
  const Json& list = j.at(key);
  for (std::size_t i = 0; i < list.size(); ++i) RequireEntries(list[i], ctx, Child(Child(path, key), std::to_string(i)), required);
}

}  // namespace game::catalogue
