#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <variant>
#include <vector>

namespace engine {

// One stored value with its key, as listed by PrefStore::all().
struct PrefEntry {
  std::string key;
  std::variant<std::int32_t, std::string> value;

  bool operator==(const PrefEntry&) const = default;
};

// A persistent key-value store of 32-bit integers and strings (the game's "preferences").
// Contract shared by every backend:
// - a key holds one value, an int or a string; writing either kind replaces what was there;
// - an absent key reads as nullopt (find*) or as the caller's default (get*);
// - a value of the other kind reads as absent, with one "[PrefStore] ..." warning naming the key
//   (once per key until that key is written or deleted, so a per-frame read does not flood the log);
// - nothing throws: a failing backend logs one tagged line and answers as if the key were absent.
// All calls come from the engine's main thread.
class PrefStore {
 public:
  virtual ~PrefStore() = default;
  PrefStore() = default;
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  virtual std::optional<std::int32_t> findInt(std::string_view key) = 0;
  virtual std::optional<std::string> findString(std::string_view key) = 0;

  std::int32_t getInt(std::string_view key, std::int32_t def) { return findInt(key).value_or(def); }
  std::string getString(std::string_view key, std::string def) {
    auto found = findString(key);
    return found ? std::move(*found) : std::move(def);
  }

  // Every write is complete when the call returns (for SQLite: its own committed transaction).
  virtual void setInt(std::string_view key, std::int32_t value) = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;
  virtual bool hasKey(std::string_view key) = 0;
  virtual void deleteKey(std::string_view key) = 0;

  // Explicit save; for SQLite a WAL checkpoint into the main file (durable against power loss too).
  virtual void save() = 0;

  // Every key with its value, sorted by key (byte order).
  virtual std::vector<PrefEntry> all() = 0;

 protected:
  // Logs the wrong-kind warning for key, unless it was already logged since the key's last write.
  void warnWrongKind(std::string_view key, std::string_view stored, std::string_view wanted);
  // Called by backends on every write or delete of key.
  void forgetWarning(std::string_view key);

 private:
  std::unordered_set<std::string> warnedKeys_;
};

// A store that lives in memory only (tests, --memory-prefs, fallback when no file can be used).
std::unique_ptr<PrefStore> makeMemoryPrefStore();

// Opens (or creates, with its parent folders) the SQLite store at file. A damaged or unreadable file
// is moved aside to "<file>.damaged-<YYYYmmdd-HHMMSS>" (with its -wal and -shm) and an empty store is
// started; if no file can be used at all the result is an in-memory store. Never null, never throws.
std::unique_ptr<PrefStore> openSqlitePrefStore(const std::filesystem::path& file);

// $XDG_DATA_HOME/squadgun/prefs.sqlite3, else ~/.local/share/squadgun/prefs.sqlite3; when HOME is
// unset the current directory stands in for it.
std::filesystem::path defaultPrefsPath();

}  // namespace engine
