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
// - nothing throws: a failing backend logs one tagged line and answers as if the key were absent;
// - a write the backend cannot complete (file locked by another process, disk full, read-only) is
//   kept in memory, reads see it, and it is retried on later calls; the write call answers false,
//   unsavedReason() says why, and the log has one line when writing starts failing and one when the
//   kept writes reach the file. No call waits for a lock.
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

  // A write that answers true is complete when the call returns (for SQLite: its own committed
  // transaction); false means it is kept in memory and retried (see unsavedReason()).
  virtual bool setInt(std::string_view key, std::int32_t value) = 0;
  virtual bool setString(std::string_view key, std::string_view value) = 0;
  virtual bool hasKey(std::string_view key) = 0;
  virtual bool deleteKey(std::string_view key) = 0;

  // Why writes are not reaching lasting storage right now, or empty when they are.
  virtual std::string unsavedReason() const = 0;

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

// A store that lives in memory only (tests, --memory-prefs). As the fallback when no file can be
// used, `unsavedBecause` names why: its writes then answer false with that reason.
std::unique_ptr<PrefStore> makeMemoryPrefStore(std::string unsavedBecause = {});

// Opens (or creates, with its parent folders) the SQLite store at file. A damaged or unreadable file
// is moved aside to "<file>.damaged-<YYYYmmdd-HHMMSS>" (with its -wal and -shm) and an empty store is
// started; if no file can be used at all the result is an in-memory store. Never null, never throws.
std::unique_ptr<PrefStore> openSqlitePrefStore(const std::filesystem::path& file);

// $XDG_DATA_HOME/squadgun/prefs.sqlite3, else ~/.local/share/squadgun/prefs.sqlite3; when HOME is
// unset the current directory stands in for it.
std::filesystem::path defaultPrefsPath();

}  // namespace engine
