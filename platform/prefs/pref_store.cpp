#include "platform/prefs/pref_store.h"

#include <cstdlib>
#include <system_error>

#include <spdlog/spdlog.h>

namespace engine {

void PrefStore::warnWrongKind(std::string_view key, std::string_view stored, std::string_view wanted) {
  if (!warnedKeys_.emplace(key).second) return;
  spdlog::warn("[PrefStore] Key \"{}\" holds {}, not {}; reading it as absent", key, stored, wanted);
}

void PrefStore::forgetWarning(std::string_view key) {
  if (warnedKeys_.empty()) return;  // the common case: no allocation on the write path
  warnedKeys_.erase(std::string(key));
}

std::filesystem::path defaultPrefsPath() {
  namespace fs = std::filesystem;
  const fs::path tail = fs::path("squadgun") / "prefs.sqlite3";
  // The XDG base directory rules say a relative XDG_DATA_HOME is invalid and is to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    return fs::path(xdg) / tail;
  fs::path home;
  if (const char* h = std::getenv("HOME"); h && *h) {
    home = h;
  } else {
    std::error_code ec;
    home = fs::current_path(ec);
    if (ec) home = ".";
  }
  return home / ".local" / "share" / tail;
}

}  // namespace engine
