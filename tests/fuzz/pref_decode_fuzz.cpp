// The store's reading of what it finds in its file. The first byte picks the form: even, the
// input is the whole file (a damaged or foreign file); odd, the input is the value of one row of a
// valid store, stored as the kind the second byte picks (integer, real, text, blob), written past
// the table's check as another program could.
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/prefs/pref_store.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderPrefix = "sg_fuzz_prefs_";

// Removes the folders of processes that are gone: a crash or a killed worker leaves its own behind.
void removeLeftovers() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::temp_directory_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kFolderPrefix)) continue;
    const pid_t pid = pid_t(std::strtol(name.c_str() + kFolderPrefix.size(), nullptr, 10));
    if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
  }
}

// This process's folder in $TMPDIR, named by its pid, removed when the process ends.
class Folder {
 public:
  Folder() : path_(fs::temp_directory_path() / (std::string(kFolderPrefix) + std::to_string(getpid()))) {
    removeLeftovers();
    std::error_code ec;
    fs::remove_all(path_, ec);
    fs::create_directories(path_);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

const fs::path& folder() {
  static const Folder dir;
  return dir.path();
}

void writeRow(const fs::path& file, std::uint8_t kind, const std::uint8_t* data, std::size_t size) {
  { auto store = engine::openSqlitePrefStore(file); store->setInt("_coin", 5); }
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES ('_fuzz', ?1)", -1, &insert, nullptr);
  switch (kind % 4) {
    case 0: {
      sqlite3_int64 v = 0;
      std::memcpy(&v, data, std::min(size, sizeof v));
      sqlite3_bind_int64(insert, 1, v);
      break;
    }
    case 1: {
      double v = 0;
      std::memcpy(&v, data, std::min(size, sizeof v));
      sqlite3_bind_double(insert, 1, v);
      break;
    }
    case 2: sqlite3_bind_text(insert, 1, reinterpret_cast<const char*>(data), int(size), SQLITE_TRANSIENT); break;
    default: sqlite3_bind_blob(insert, 1, data, int(size), SQLITE_TRANSIENT); break;
  }
  sqlite3_step(insert);
  sqlite3_finalize(insert);
  sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const fs::path file = folder() / "prefs.sqlite3";
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder(), ec)) fs::remove_all(entry.path(), ec);
  if (data[0] % 2 == 0)
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
  else
    writeRow(file, data[1], data + 2, size - 2);
  auto store = engine::openSqlitePrefStore(file);
  for (const engine::PrefEntry& e : store->all()) {
    store->findInt(e.key);
    store->findString(e.key);
  }
  store->findInt("_fuzz");
  store->findString("_fuzz");
  store->setInt("_after", 1);
  return 0;
}
