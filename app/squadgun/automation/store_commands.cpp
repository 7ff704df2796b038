// prefs, set_pref, delete_pref: the preference store as it is.
#include "app/squadgun/automation/commands.h"
#include "app/squadgun/game_runtime.h"
#include "platform/prefs/pref_store.h"

namespace squadgun {

namespace {

// A write the store kept in memory (to retry) is not done: the command says so and why.
void requireStored(bool stored, engine::PrefStore& prefs) {
  if (!stored) throw CommandError("not stored: " + prefs.unsavedReason());
}

}  // namespace

void addStoreCommands(CommandSet& set) {
  GameRuntime& rt = set.runtime;
  set.add("prefs", [&rt](const Json&) {
    Json all = Json::object();
    for (const engine::PrefEntry& e : rt.prefs().all())
      std::visit([&](const auto& v) { all[e.key] = v; }, e.value);
    return Json{{"prefs", all}};
  });
  set.add("set_pref", [&rt](const Json& c) {
    const std::string key = requiredString(c, "key");
    if (!c.contains("value")) throw CommandError("missing \"value\"");
    const Json& v = c["value"];
    if (v.is_number_integer()) {
      const long long n = v.get<long long>();
      if (n < INT32_MIN || n > INT32_MAX) throw CommandError("\"value\" is outside the 32-bit range");
      requireStored(rt.prefs().setInt(key, std::int32_t(n)), rt.prefs());
    } else if (v.is_string()) {
      requireStored(rt.prefs().setString(key, v.get<std::string>()), rt.prefs());
    } else {
      throw CommandError("\"value\" must be an integer or a string");
    }
    return Json::object();
  });
  set.add("delete_pref", [&rt](const Json& c) {
    requireStored(rt.prefs().deleteKey(requiredString(c, "key")), rt.prefs());
    return Json::object();
  });
}

}  // namespace squadgun
