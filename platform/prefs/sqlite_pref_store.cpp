// SQLite backend of PrefStore.
//
// Storage layout
//   One SQLite 3 database file (default $XDG_DATA_HOME/squadgun/prefs.sqlite3), journal_mode=WAL,
//   synchronous=NORMAL, so next to it live "<file>-wal" and "<file>-shm" while it is open.
//   Header:  PRAGMA application_id = 0x53475046 ("SGPF"), PRAGMA user_version = 1 (schema version),
//            page_size 1024 (new files; a write appends one page to the WAL).
//   Schema:  exactly one object,
//              CREATE TABLE prefs (
//                key   TEXT PRIMARY KEY NOT NULL,
//                value ANY NOT NULL CHECK (typeof(value) = 'text' OR
//                      (typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647))
//              ) STRICT, WITHOUT ROWID;
//            A STRICT table keeps an ANY column's value in the type it was bound with, so one column
//            holds both kinds: INTEGER for setInt (always within int32), TEXT (UTF-8) for setString.
//            The kind is read back with sqlite3_column_type; nothing is ever converted.
//   Keys sort in BINARY (byte) order, which is the order of all().
//
// Durability
//   Every write is one autocommit statement, i.e. its own committed transaction: once setInt or
//   setString returns, the row is in the WAL and survives kill -9 (power loss may lose the last few,
//   as synchronous=NORMAL allows). Every 250 WAL pages a write also checkpoints (about 1 ms of fsync
//   here). save() is a TRUNCATE checkpoint: WAL synced, copied into the main file, main file synced,
//   WAL emptied. Only bound parameters reach SQL; statements are prepared once and kept.
//   Nothing waits for a lock once the store is open (busy timeout 0; opening, before the first
//   frame, waits up to a second). A write SQLite refuses (locked by another process, disk full,
//   read-only) is kept in memory, seen by reads, and retried with the next write or save() and by
//   reads at most once a second, all kept changes in one transaction; the log has one error line
//   when writing starts failing and one info line when the kept changes are written.
//
// Damage
//   Opening checks, in order: the file opens; its schema is empty (a new store) or is exactly the one
//   above with our application_id and version; PRAGMA quick_check says "ok"; WAL mode takes. A failure
//   that means the file itself is bad (not a database, corrupt, foreign or unknown schema, unopenable)
//   moves it aside to "<file>.damaged-<YYYYmmdd-HHMMSS>" (and "-wal", "-shm" to the same name plus
//   that suffix, so the copy still opens as it was) and starts an empty store at <file>. Rows that
//   break the value CHECK (another program wrote past it) are not damage: they are moved to the side
//   table prefs_set_aside with one warning, and every other key is kept. A failure that
//   may pass by itself (busy, I/O error, disk full, read-only) leaves the file untouched. When no file
//   can be used, the store is an in-memory one and an error line says so.
//
// Sections: handles and helpers; the store; opening; moving aside; openSqlitePrefStore.

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <map>
#include <system_error>

#include <spdlog/spdlog.h>

#include "platform/prefs/pref_store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kApplicationId = 0x53475046;  // "SGPF"
constexpr int kSchemaVersion = 1;
// WAL frames (pages; about one per write) after which a write also checkpoints. The checkpoint runs
// on the writing thread and its fsyncs cost time in proportion to the WAL's size: a quarter of
// SQLite's default keeps that stall near a millisecond, at four times the (cheap) checkpoints.
constexpr int kCheckpointFrames = 250;
// What a row of prefs may hold; the table's CHECK and the search for rows to set aside share it.
#define SG_READABLE_VALUE \
  "typeof(value) = 'text' OR (typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)"
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value ANY NOT NULL CHECK (" SG_READABLE_VALUE ")"
    ") STRICT, WITHOUT ROWID";
// Rows that break the CHECK (written by another program past it) are moved here at open, so one
// unreadable value costs only its own key. Made only when needed; the game never reads it.
constexpr const char* kSetAsideTable = "prefs_set_aside";
constexpr const char* kSetAsideRows =
    "BEGIN IMMEDIATE;"
    " CREATE TABLE IF NOT EXISTS prefs_set_aside (key TEXT NOT NULL, value ANY, set_aside_at TEXT NOT NULL) STRICT;"
    " INSERT INTO prefs_set_aside SELECT key, value, datetime('now') FROM prefs WHERE NOT (" SG_READABLE_VALUE ");"
    " DELETE FROM prefs WHERE NOT (" SG_READABLE_VALUE ");"
    " COMMIT";
constexpr const char* kUnreadableKeys = "SELECT key FROM prefs WHERE NOT (" SG_READABLE_VALUE ") ORDER BY key";
#undef SG_READABLE_VALUE

// ---- handles and helpers ----

// One transaction, so a new file either has the whole schema with its header marks or nothing.
std::string createSchemaSql() {
  return fmt::format("BEGIN; {}; PRAGMA application_id = {}; PRAGMA user_version = {}; COMMIT", kCreateTable,
                     kApplicationId, kSchemaVersion);
}

struct DbClose {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalize {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbClose>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

// Resets a kept statement when a call is done with it, whatever path it leaves by.
struct ResetOnExit {
  sqlite3_stmt* stmt;
  ~ResetOnExit() { sqlite3_reset(stmt); }
};

// Why a file could not be opened as a store.
struct OpenError {
  bool damaged = false;  // true: the file itself is bad and goes aside; false: leave it be
  std::string reason;
};

OpenError sqliteError(sqlite3* db, int rc, std::string_view what) {
  OpenError e;
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      e.damaged = true;
      break;
    default:
      break;
  }
  e.reason = fmt::format("{}: {}", what, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  return e;
}

OpenError damagedBecause(std::string reason) { return {true, std::move(reason)}; }

// Runs sql that yields one row and hands its first column to read; rc is the failing code or OK.
template <class Read>
int queryOne(sqlite3* db, const char* sql, Read&& read) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Stmt stmt(raw);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(stmt.get());
  if (rc == SQLITE_ROW) {
    read(stmt.get());
    return SQLITE_OK;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string columnText(sqlite3_stmt* s, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, col))) : std::string();
}

bool bindKey(sqlite3_stmt* s, std::string_view key) {
  // SQLITE_STATIC: the key outlives the step; the statement is reset before the call returns.
  return sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC) == SQLITE_OK;
}

// ---- the store ----

class SqlitePrefStore final : public PrefStore {
 public:
  static std::unique_ptr<SqlitePrefStore> open(const fs::path& file, OpenError& error);

  ~SqlitePrefStore() override {
    if (unsaved_.empty() || flushUnsaved()) return;
    spdlog::error("[PrefStore] {} changes could not be written to {} before exit: {}", unsaved_.size(),
                  file_.string(), failure_);
  }

  std::optional<std::int32_t> findInt(std::string_view key) override {
    retryIfDue();
    if (const auto* kept = keptChange(key)) {
      if (!*kept) return std::nullopt;
      if (const auto* v = std::get_if<std::int32_t>(&**kept)) return *v;
      warnWrongKind(key, "a string", "an int");
      return std::nullopt;
    }
    ResetOnExit reset{select_.get()};
    if (!lookUp(key)) return std::nullopt;
    switch (sqlite3_column_type(select_.get(), 0)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(select_.get(), 0);
        if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<std::int32_t>(v);
        warnWrongKind(key, "an integer outside the 32-bit range", "an int");
        return std::nullopt;
      }
      case SQLITE_TEXT:
        warnWrongKind(key, "a string", "an int");
        return std::nullopt;
      default:
        warnWrongKind(key, "a value of unknown type", "an int");
        return std::nullopt;
    }
  }

  std::optional<std::string> findString(std::string_view key) override {
    retryIfDue();
    if (const auto* kept = keptChange(key)) {
      if (!*kept) return std::nullopt;
      if (const auto* v = std::get_if<std::string>(&**kept)) return *v;
      warnWrongKind(key, "an int", "a string");
      return std::nullopt;
    }
    ResetOnExit reset{select_.get()};
    if (!lookUp(key)) return std::nullopt;
    switch (sqlite3_column_type(select_.get(), 0)) {
      case SQLITE_TEXT:
        return columnText(select_.get(), 0);
      case SQLITE_INTEGER:
        warnWrongKind(key, "an int", "a string");
        return std::nullopt;
      default:
        warnWrongKind(key, "a value of unknown type", "a string");
        return std::nullopt;
    }
  }

  bool setInt(std::string_view key, std::int32_t value) override {
    forgetWarning(key);
    if (unsaved_.empty() && writeInt(key, value)) return true;
    return keep(key, Value(value));
  }

  bool setString(std::string_view key, std::string_view value) override {
    forgetWarning(key);
    if (unsaved_.empty() && writeText(key, value)) return true;
    return keep(key, Value(std::string(value)));
  }

  bool hasKey(std::string_view key) override {
    retryIfDue();
    if (const auto* kept = keptChange(key)) return kept->has_value();
    ResetOnExit reset{select_.get()};
    return lookUp(key);
  }

  bool deleteKey(std::string_view key) override {
    forgetWarning(key);
    if (unsaved_.empty() && eraseRow(key)) return true;
    return keep(key, std::nullopt);
  }

  std::string unsavedReason() const override {
    return unsaved_.empty() ? std::string() : failure_ + "; kept in memory and retried";
  }

  void save() override {
    if (!unsaved_.empty()) flushUnsaved();
    const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK)
      spdlog::warn("[PrefStore] Could not save {} (checkpoint): {}", file_.string(), sqlite3_errmsg(db_.get()));
  }

  std::vector<PrefEntry> all() override {
    retryIfDue();
    std::map<std::string, Value, std::less<>> rows;
    sqlite3_stmt* s = list_.get();
    ResetOnExit reset{s};
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      std::string key = columnText(s, 0);
      if (sqlite3_column_type(s, 1) == SQLITE_TEXT) {
        rows.emplace(std::move(key), columnText(s, 1));
      } else {
        const sqlite3_int64 v = sqlite3_column_int64(s, 1);
        if (v >= INT32_MIN && v <= INT32_MAX)
          rows.emplace(std::move(key), static_cast<std::int32_t>(v));
        else
          warnWrongKind(key, "an integer outside the 32-bit range", "an int");
      }
    }
    if (rc != SQLITE_DONE) logFailure("list", "*");
    for (const auto& [key, change] : unsaved_) {
      if (change) rows.insert_or_assign(key, *change);
      else rows.erase(key);
    }
    std::vector<PrefEntry> out;
    out.reserve(rows.size());
    for (auto& [key, value] : rows) out.push_back({key, std::move(value)});
    return out;
  }

 private:
  using Value = std::variant<std::int32_t, std::string>;
  using Change = std::optional<Value>;  // nullopt: the key was deleted

  // How long kept changes wait before a read retries them (a write always retries at once).
  static constexpr std::chrono::seconds kRetryInterval{1};

  // Steps the select for key; true when a row is there to read.
  bool lookUp(std::string_view key) {
    if (!bindKey(select_.get(), key)) {
      logFailure("read", key);
      return false;
    }
    const int rc = sqlite3_step(select_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) logFailure("read", key);
    return false;
  }

  // ---- writing, and keeping what could not be written ----

  // Each writes one row in its own statement; false (with failure_ set) when SQLite refused.
  bool writeInt(std::string_view key, std::int32_t value) {
    ResetOnExit reset{upsert_.get()};
    return bindKey(upsert_.get(), key) && sqlite3_bind_int(upsert_.get(), 2, value) == SQLITE_OK && step(upsert_.get());
  }
  bool writeText(std::string_view key, std::string_view value) {
    ResetOnExit reset{upsert_.get()};
    // SQLITE_STATIC: the value outlives the step; the statement is reset before the call returns.
    return bindKey(upsert_.get(), key) &&
           sqlite3_bind_text(upsert_.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC) ==
               SQLITE_OK &&
           step(upsert_.get());
  }
  bool eraseRow(std::string_view key) {
    ResetOnExit reset{remove_.get()};
    return bindKey(remove_.get(), key) && step(remove_.get());
  }
  bool step(sqlite3_stmt* stmt) {
    if (sqlite3_step(stmt) == SQLITE_DONE) return true;
    failure_ = sqlite3_errmsg(db_.get());
    return false;
  }
  bool exec(const char* sql) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    failure_ = sqlite3_errmsg(db_.get());
    return false;
  }

  const Change* keptChange(std::string_view key) const {
    if (unsaved_.empty()) return nullptr;
    auto it = unsaved_.find(key);
    return it == unsaved_.end() ? nullptr : &it->second;
  }

  bool keep(std::string_view key, Change change) {
    unsaved_.insert_or_assign(std::string(key), std::move(change));
    return flushUnsaved();
  }

  // Writes every kept change in one transaction; never waits for a lock held elsewhere.
  bool flushUnsaved() {
    lastAttempt_ = std::chrono::steady_clock::now();
    bool written = exec("BEGIN IMMEDIATE");
    for (auto it = unsaved_.begin(); written && it != unsaved_.end(); ++it) {
      const auto& [key, change] = *it;
      if (!change) written = eraseRow(key);
      else if (const auto* v = std::get_if<std::int32_t>(&*change)) written = writeInt(key, *v);
      else written = writeText(key, std::get<std::string>(*change));
    }
    written = written && exec("COMMIT");
    if (!written) {
      if (!sqlite3_get_autocommit(db_.get())) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      if (!failing_)
        spdlog::error("[PrefStore] Could not write to {}: {}; keeping the changes in memory and retrying",
                      file_.string(), failure_);
      failing_ = true;
      return false;
    }
    if (failing_) spdlog::info("[PrefStore] Wrote {} kept changes to {}", unsaved_.size(), file_.string());
    failing_ = false;
    unsaved_.clear();
    return true;
  }

  void retryIfDue() {
    if (!unsaved_.empty() && std::chrono::steady_clock::now() - lastAttempt_ >= kRetryInterval) flushUnsaved();
  }

  void logFailure(std::string_view what, std::string_view key) {
    spdlog::error("[PrefStore] Could not {} key \"{}\" in {}: {}", what, key, file_.string(),
                  sqlite3_errmsg(db_.get()));
  }

  fs::path file_;
  Db db_;  // declared before the statements, so it is closed after they are finalized
  Stmt select_, upsert_, remove_, list_;
  std::map<std::string, Change, std::less<>> unsaved_;  // changes not yet in the file, by key
  std::string failure_;                                 // SQLite's word on the last failed write
  bool failing_ = false;                                // the failure has been logged
  std::chrono::steady_clock::time_point lastAttempt_{};
};

// ---- opening ----

// SQLite's integrity report spans many lines; the log gets one, and not too long a one.
std::string oneLine(std::string_view text) {
  constexpr std::size_t kMax = 160;
  std::string out;
  for (char c : text) {
    if (c == '\n' || c == '\r') {
      if (!out.empty() && out.back() != ' ') out += "; ";
    } else {
      out += c;
    }
    if (out.size() > kMax) return out.substr(0, kMax) + "...";
  }
  return out;
}

// Checks that a non-empty database is a squadgun store of the current layout.
std::optional<OpenError> checkSchema(sqlite3* db) {
  int appId = 0, version = 0, rc;
  if ((rc = queryOne(db, "PRAGMA application_id", [&](sqlite3_stmt* s) { appId = sqlite3_column_int(s, 0); })) ||
      (rc = queryOne(db, "PRAGMA user_version", [&](sqlite3_stmt* s) { version = sqlite3_column_int(s, 0); })))
    return sqliteError(db, rc, "reading its header");
  if (appId != kApplicationId) return damagedBecause("not a squadgun preference store");
  if (version != kSchemaVersion) return damagedBecause(fmt::format("unknown schema version {}", version));

  int objects = 0, setAside = 0, strict = 0, withoutRowid = 0;
  rc = queryOne(db, "SELECT count(*), count(name = 'prefs_set_aside' OR NULL) FROM sqlite_schema", [&](sqlite3_stmt* s) {
    objects = sqlite3_column_int(s, 0);
    setAside = sqlite3_column_int(s, 1);
  });
  if (!rc)
    rc = queryOne(db, "SELECT strict, wr FROM pragma_table_list WHERE schema = 'main' AND name = 'prefs'",
                  [&](sqlite3_stmt* s) {
                    strict = sqlite3_column_int(s, 0);
                    withoutRowid = sqlite3_column_int(s, 1);
                  });
  if (rc) return sqliteError(db, rc, "reading its schema");
  std::string columns;
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs') ORDER BY cid", -1,
                          &raw, nullptr);
  Stmt info(raw);
  if (rc) return sqliteError(db, rc, "reading its schema");
  while ((rc = sqlite3_step(info.get())) == SQLITE_ROW)
    columns += fmt::format("{} {} {} {};", columnText(info.get(), 0), columnText(info.get(), 1),
                           sqlite3_column_int(info.get(), 2), sqlite3_column_int(info.get(), 3));
  if (rc != SQLITE_DONE) return sqliteError(db, rc, "reading its schema");
  if (objects != 1 + setAside || strict != 1 || withoutRowid != 1 || columns != "key TEXT 1 1;value ANY 1 0;")
    return damagedBecause("unexpected schema");
  return std::nullopt;
}

// Moves rows the store cannot read into the side table, with one warning naming their keys.
std::optional<OpenError> setAsideUnreadableRows(sqlite3* db, const fs::path& file) {
  std::vector<std::string> keys;
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, kUnreadableKeys, -1, &raw, nullptr);
  Stmt find(raw);
  if (rc) return sqliteError(db, rc, "reading its values");
  while ((rc = sqlite3_step(find.get())) == SQLITE_ROW) keys.push_back(columnText(find.get(), 0));
  if (rc != SQLITE_DONE) return sqliteError(db, rc, "reading its values");
  if (keys.empty()) return std::nullopt;
  if ((rc = sqlite3_exec(db, kSetAsideRows, nullptr, nullptr, nullptr))) {
    OpenError error = sqliteError(db, rc, "setting aside values it cannot read");
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    error.damaged = false;  // the file stays as it is: only those rows are bad
    return error;
  }
  std::string listed;
  for (std::size_t i = 0; i < keys.size() && i < 8; ++i) listed += (i ? ", \"" : "\"") + oneLine(keys[i]) + "\"";
  if (keys.size() > 8) listed += fmt::format(" and {} more", keys.size() - 8);
  spdlog::warn("[PrefStore] {} stored values in {} are neither a 32-bit int nor a string ({}); set them aside in "
               "table {} and kept every other key",
               keys.size(), file.string(), listed, kSetAsideTable);
  return std::nullopt;
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::open(const fs::path& file, OpenError& error) {
  std::error_code ec;
  const bool existed = fs::exists(file, ec) || fs::is_symlink(file, ec);
  if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);

  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
                           nullptr);
  Db db(raw);
  sqlite3* d = db.get();
  if (rc != SQLITE_OK) {
    error = sqliteError(d, rc, "opening it");
    // An existing file that SQLite cannot open at all (unreadable, a folder, ...) counts as damaged.
    if ((rc & 0xff) == SQLITE_CANTOPEN && existed) error.damaged = true;
    return nullptr;
  }
  // Until the file has passed every check, closing it must leave it exactly as found: no checkpoint
  // of its WAL into a possibly corrupt main file, and no deletion of that WAL.
  int keep = 1;
  sqlite3_db_config(d, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_file_control(d, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
  sqlite3_busy_timeout(d, 1000);
  sqlite3_db_config(d, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(d, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  if (sqlite3_db_readonly(d, "main") == 1) {
    error = {false, "the file is read-only"};
    return nullptr;
  }

  int objects = 0;
  rc = queryOne(d, "SELECT count(*) FROM sqlite_schema", [&](sqlite3_stmt* s) { objects = sqlite3_column_int(s, 0); });
  if (rc) {
    error = sqliteError(d, rc, "reading it");
    return nullptr;
  }
  const bool fresh = objects == 0;
  if (!fresh) {
    if (auto bad = checkSchema(d)) {
      error = std::move(*bad);
      return nullptr;
    }
    if (auto bad = setAsideUnreadableRows(d, file)) {
      error = std::move(*bad);
      return nullptr;
    }
    std::string verdict;
    rc = queryOne(d, "PRAGMA quick_check", [&](sqlite3_stmt* s) { verdict = columnText(s, 0); });
    if (rc) {
      error = sqliteError(d, rc, "checking it");
      return nullptr;
    }
    if (verdict != "ok") {
      error = damagedBecause("integrity check: " + oneLine(verdict));
      return nullptr;
    }
  }

  // A new file gets small pages: one write appends one page to the WAL, and a checkpoint's fsync
  // time grows with the WAL's size. (Must precede WAL mode, which fixes the page size.)
  if (fresh && (rc = sqlite3_exec(d, "PRAGMA page_size = 1024", nullptr, nullptr, nullptr))) {
    error = sqliteError(d, rc, "setting it up");
    return nullptr;
  }
  std::string mode;
  rc = queryOne(d, "PRAGMA journal_mode = WAL", [&](sqlite3_stmt* s) { mode = columnText(s, 0); });
  if (rc || mode != "wal") {
    error = rc ? sqliteError(d, rc, "switching it to WAL") : OpenError{false, "WAL mode refused (" + mode + ")"};
    return nullptr;
  }
  sqlite3_wal_autocheckpoint(d, kCheckpointFrames);
  if ((rc = sqlite3_exec(d, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr)) ||
      (fresh && (rc = sqlite3_exec(d, createSchemaSql().c_str(), nullptr, nullptr, nullptr)))) {
    error = sqliteError(d, rc, "setting it up");
    return nullptr;
  }

  auto store = std::unique_ptr<SqlitePrefStore>(new SqlitePrefStore());
  const std::pair<Stmt*, const char*> statements[] = {
      {&store->select_, "SELECT value FROM prefs WHERE key = ?1"},
      {&store->upsert_,
       "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
      {&store->remove_, "DELETE FROM prefs WHERE key = ?1"},
      {&store->list_, "SELECT key, value FROM prefs ORDER BY key"},
  };
  for (const auto& [slot, sql] : statements) {
    sqlite3_stmt* s = nullptr;
    rc = sqlite3_prepare_v3(d, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    slot->reset(s);
    if (rc != SQLITE_OK) {
      error = sqliteError(d, rc, "preparing its statements");
      return nullptr;  // store dies first: its statements are finalized before db closes
    }
  }
  // From here on calls come from the main thread during frames: a lock held by another process
  // fails a write at once (it is kept and retried) instead of waiting for it.
  sqlite3_busy_timeout(d, 0);
  keep = 0;
  sqlite3_db_config(d, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  sqlite3_file_control(d, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
  store->file_ = file;
  store->db_ = std::move(db);
  return store;
}

// ---- moving aside ----

std::string localStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// Renames file (and its -wal/-shm) to a free "<file>.damaged-<stamp>[-N]"; returns that path, or
// nullopt with why set. A companion that cannot be moved is deleted: left beside a new store, SQLite
// would replay the old WAL into it.
std::optional<fs::path> moveAside(const fs::path& file, std::string& why) {
  std::error_code ec;
  const std::string base = file.string() + ".damaged-" + localStamp();
  fs::path target = base;
  for (int n = 2; fs::exists(target, ec) || fs::is_symlink(target, ec); ++n) target = base + "-" + std::to_string(n);
  fs::rename(file, target, ec);
  if (ec) {
    why = ec.message();
    return std::nullopt;
  }
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const fs::path companion = file.string() + suffix;
    if (!fs::exists(companion, ec)) continue;
    fs::rename(companion, target.string() + suffix, ec);
    if (ec) fs::remove(companion, ec);
    if (ec) {
      why = fmt::format("{}: {}", companion.string(), ec.message());
      return std::nullopt;
    }
  }
  return target;
}

std::unique_ptr<PrefStore> fallBackToMemory(const fs::path& file, std::string_view reason) {
  spdlog::error("[PrefStore] Could not use preference store {} ({}); using an in-memory store, nothing will be "
                "kept after exit",
                file.string(), reason);
  return makeMemoryPrefStore(
      fmt::format("the preference store {} could not be used ({}); kept in memory until exit", file.string(), reason));
}

}  // namespace

// ---- openSqlitePrefStore ----

std::unique_ptr<PrefStore> openSqlitePrefStore(const std::filesystem::path& file) {
  OpenError error;
  if (auto store = SqlitePrefStore::open(file, error)) return store;
  if (!error.damaged) return fallBackToMemory(file, error.reason);
  std::string why;
  const auto movedTo = moveAside(file, why);
  if (!movedTo) return fallBackToMemory(file, fmt::format("{}; could not move it aside: {}", error.reason, why));
  spdlog::warn("[PrefStore] Preference store {} is damaged ({}); moved it aside to {} and starting from an empty "
               "store",
               file.string(), error.reason, movedTo->string());
  OpenError again;
  if (auto store = SqlitePrefStore::open(file, again)) return store;
  return fallBackToMemory(file, again.reason);
}

}  // namespace engine
