// The preference store: the contract on both backends, then what only the SQLite file does
// (reopen, damage, kill -9) and where the file lives.

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "platform/prefs/pref_store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The first column of the first row a statement answers, read from the file directly (read-only),
// beside the store; "" when it gives no row.
std::string answerOf(const fs::path& file, const char* sql) {
  // Starts as null so that the close at the end is valid on both paths: SQLite usually hands back
  // a handle even when the open fails, and closing a null one does nothing.
  sqlite3* db = nullptr;
  std::string answer;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    // A NULL in the first column comes back as a null pointer and leaves the answer empty, the
    // same as no row. The text belongs to the statement, so it is copied into the string before
    // the finalize.
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
      if (const unsigned char* text = sqlite3_column_text(statement, 0)) answer = reinterpret_cast<const char*>(text);
    // Must come before the close: sqlite3_close refuses with SQLITE_BUSY while a statement of the
    // connection is still open. Finalizing the null left by a failed prepare does nothing.
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return answer;
}

// Routes spdlog's default logger into a string for the lifetime of the object.
class LogCapture {
 public:
  LogCapture() : previous_(spdlog::default_logger()) {
    // The sink keeps a reference to out_, not a copy, so the captured text grows in place and out_
    // has to live as long as the sink is in use.
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(out_);
    // Level, a space, then the message, with no time or logger name. The tests match on this form,
    // for example "warning [PrefStore] " at position 0.
    sink->set_pattern("%l %v");
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink));
  }
  // Runs before the members are destroyed, so the default logger no longer points at out_ when
  // out_ goes away.
  ~LogCapture() { spdlog::set_default_logger(previous_); }

  // Splits the whole capture again on each call and removes nothing, so a test can call it
  // repeatedly and watch the total grow. A message containing a line break would count as two.
  std::vector<std::string> lines() const {
    std::vector<std::string> result;
    std::istringstream in(out_.str());
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
  }

 private:
  std::ostringstream out_;
  std::shared_ptr<spdlog::logger> previous_;
};

// A fresh folder per test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    // mkdtemp overwrites the six X characters in place, which is why the pattern is a mutable
    // string and not a literal.
    std::string pattern = (fs::path(::testing::TempDir()) / "prefs-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Gives the bytes unchanged, NULs included; a file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces what the file held. The length comes from the view, so NUL bytes are written like the
// others.
void writeFile(const fs::path& p, std::string_view bytes) {
  std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// ---- the contract, on both backends ----

struct Backend {
  // Becomes the last part of the test's name through the lambda at the instantiation, so it must
  // be unique and made of characters gtest accepts there.
  const char* name;
  std::function<std::unique_ptr<PrefStore>(const fs::path& dir)> open;
};

class PrefStoreContract : public ::testing::TestWithParam<Backend> {
 protected:
  // Declared before store_ because the store is opened inside this folder; destruction runs the
  // other way, so the store is closed before the folder is removed.
  TempDir dir_;
  std::unique_ptr<PrefStore> store_ = GetParam().open(dir_.path());
};

TEST_P(PrefStoreContract, AbsentKeysReadAsDefaults) {
  EXPECT_EQ(store_->findInt("_coin"), std::nullopt);
  EXPECT_EQ(store_->findString("_quest_ids_"), std::nullopt);
  EXPECT_EQ(store_->getInt("_coin", 55), 55);
  EXPECT_EQ(store_->getString("_quest_ids_", "none"), "none");
  EXPECT_FALSE(store_->hasKey("_coin"));
  // Deleting a key that is not there is allowed, and neither it nor the reads above may create an
  // entry, which the empty listing confirms.
  store_->deleteKey("_coin");
  EXPECT_TRUE(store_->all().empty());
}

TEST_P(PrefStoreContract, IntsAndStringsRoundTrip) {
  store_->setInt("_max", INT32_MAX);
  store_->setInt("_min", INT32_MIN);
  store_->setInt("_zero", 0);
  store_->setString("_empty", "");
  // The s suffix keeps the embedded NUL and what follows it; a plain literal would end at the NUL.
  // The two bytes before it are one UTF-8 character.
  store_->setString("_text", "1,5,9 \xC3\xA9\0end"s);
  // The fallbacks 7 and "x" differ from what was stored, so a value that was lost cannot pass for
  // one that was read. This matters most for 0 and the empty string, which must not count as
  // absent.
  EXPECT_EQ(store_->getInt("_max", 7), INT32_MAX);
  EXPECT_EQ(store_->getInt("_min", 7), INT32_MIN);
  EXPECT_EQ(store_->getInt("_zero", 7), 0);
  EXPECT_EQ(store_->getString("_empty", "x"), "");
  EXPECT_EQ(store_->getString("_text", "x"), "1,5,9 \xC3\xA9\0end"s);

  EXPECT_TRUE(store_->setInt("_zero", 12));      // overwrite
  EXPECT_TRUE(store_->setString("_max", "now")); // a write of the other kind replaces the value
  EXPECT_TRUE(store_->deleteKey("_min"));
  EXPECT_EQ(store_->unsavedReason(), "");
  EXPECT_FALSE(store_->hasKey("_min"));
  // Compared as a vector, so the order counts too: both backends have to list entries sorted by
  // key, whatever order they were written in.
  const std::vector<PrefEntry> expected{
      {"_empty", ""s}, {"_max", "now"s}, {"_text", "1,5,9 \xC3\xA9\0end"s}, {"_zero", 12}};
  EXPECT_EQ(store_->all(), expected);
}

TEST_P(PrefStoreContract, WrongKindReadsAsAbsentWithOneWarning) {
  store_->setString("_coin", "lots");
  store_->setInt("_quest_ids_", 3);
  // Starts after the two writes, so the count below covers what the reads log.
  LogCapture log;
  EXPECT_EQ(store_->findInt("_coin"), std::nullopt);
  EXPECT_EQ(store_->getInt("_coin", 55), 55);
  EXPECT_EQ(store_->getString("_quest_ids_", "d"), "d");
  // hasKey asks about presence, not kind: it is true although findInt on the same key gives
  // nothing.
  EXPECT_TRUE(store_->hasKey("_coin"));
  // Three mismatched reads were made, two of them on "_coin", and two lines are expected.
  auto lines = log.lines();
  ASSERT_EQ(lines.size(), 2u) << "one warning per key, not per read";
  EXPECT_EQ(lines[0].rfind("warning [PrefStore] ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("\"_coin\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"_quest_ids_\""), std::string::npos) << lines[1];

  store_->setString("_coin", "still lots");  // a new value is a new mistake: warned again
  EXPECT_EQ(store_->findInt("_coin"), std::nullopt);
  EXPECT_EQ(log.lines().size(), 3u);
}

// Runs each contract test once per backend. The memory one ignores the folder; the SQLite one puts
// its file there, so the two differ in nothing but the store behind the interface.
INSTANTIATE_TEST_SUITE_P(
    Backends, PrefStoreContract,
    ::testing::Values(Backend{"Memory", [](const fs::path&) { return makeMemoryPrefStore(); }},
                      Backend{"Sqlite",
                              [](const fs::path& dir) { return openSqlitePrefStore(dir / "prefs.sqlite3"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the SQLite file ----

TEST(SqlitePrefStore, ReopenReadsBackWhatWasWritten) {
  TempDir dir;
  const fs::path file = dir.path() / "a" / "b" / "prefs.sqlite3";  // parents are created
  {
    // The inner scope closes this store before the second one opens, so the values read below come
    // from the file and not from memory.
    auto store = openSqlitePrefStore(file);
    store->setInt("_coin", 1234);
    store->save();
    store->setString("_quest_timestamp_", "20240131");  // after the save: the WAL alone keeps it
  }
  auto store = openSqlitePrefStore(file);
  EXPECT_EQ(store->getInt("_coin", 55), 1234);
  EXPECT_EQ(store->getString("_quest_timestamp_", ""), "20240131");

  // WAL mode is recorded in the database file itself, so a separate connection that sets nothing
  // still reports it.
  EXPECT_EQ(answerOf(file, "PRAGMA journal_mode"), "wal");
}

// A file that is not our store: garbage bytes (plus a stray WAL), or someone else's database.
struct Damage {
  const char* name;
  // Gets the path the store is about to open and must leave a file there before that happens.
  std::function<void(const fs::path& file)> make;
};

class DamagedSqlitePrefStore : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedSqlitePrefStore, IsMovedAsideAndPlayStartsEmpty) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite3";
  GetParam().make(file);
  // Taken before the open, since afterwards a new store stands at this path; the moved file must
  // match it byte for byte.
  const std::string original = readFile(file);
  // True for the garbage case and false for the foreign one, so the check below covers both a WAL
  // that has to move along and one that must not appear.
  const bool hadWal = fs::exists(file.string() + "-wal");

  LogCapture log;
  auto store = openSqlitePrefStore(file);
  EXPECT_TRUE(store->all().empty());
  store->setInt("_coin", 99);

  fs::path aside;
  // regex_match needs the whole name to fit, so a companion ending in "-wal" is not taken for the
  // moved database.
  for (const auto& entry : fs::directory_iterator(dir.path()))
    if (std::regex_match(entry.path().filename().string(), std::regex(R"(prefs\.sqlite3\.damaged-\d{8}-\d{6})")))
      aside = entry.path();
  ASSERT_FALSE(aside.empty()) << "no prefs.sqlite3.damaged-<YYYYmmdd-HHMMSS> beside the store";
  EXPECT_EQ(readFile(aside), original);
  EXPECT_EQ(fs::exists(aside.string() + "-wal"), hadWal);

  const auto lines = log.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("warning [PrefStore] ", 0), 0u) << lines[0];
  // The space after the path matters: the new name begins with the old one, so without it the
  // moved file's path alone would satisfy this check.
  EXPECT_NE(lines[0].find(file.string() + " "), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(aside.string()), std::string::npos) << lines[0];

  // Closes the replacement store first, so the 99 read next shows that a usable file was created
  // and not just an empty store in memory.
  store.reset();
  EXPECT_EQ(openSqlitePrefStore(file)->getInt("_coin", 55), 99);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedSqlitePrefStore,
    ::testing::Values(Damage{"GarbageBytes",
                             [](const fs::path& file) {
                               std::string junk(8192, '\0');
                               // A fixed pattern, so failures repeat: the bytes begin 7, 138, 13
                               // (269 wraps at 256). That is not the text an SQLite file starts
                               // with.
                               for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 131 + 7);
                               writeFile(file, junk);
                               writeFile(file.string() + "-wal", junk.substr(0, 100));
                             }},
                      Damage{"ForeignDatabase",
                             [](const fs::path& file) {
                               // A valid SQLite file whose table is also called prefs but has
                               // other columns. Neither a successful open nor the table's name is
                               // therefore enough to recognise the store's own file.
                               sqlite3* db = nullptr;
                               sqlite3_open(file.c_str(), &db);
                               sqlite3_exec(db, "CREATE TABLE prefs (k, v); INSERT INTO prefs VALUES ('_coin', 'x')",
                                            nullptr, nullptr, nullptr);
                               sqlite3_close(db);
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePrefStore, UnusableLocationFallsBackToMemory) {
  TempDir dir;
  // A regular file in the place of the parent folder makes creating that folder fail whatever the
  // user's permissions are.
  writeFile(dir.path() / "blocker", "a file where a folder should be");
  LogCapture log;
  auto store = openSqlitePrefStore(dir.path() / "blocker" / "prefs.sqlite3");
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->setInt("_coin", 5)) << "a write that will not outlive the process is not reported done";
  EXPECT_NE(store->unsavedReason().find("blocker"), std::string::npos) << store->unsavedReason();
  EXPECT_EQ(store->getInt("_coin", 55), 5);
  const auto lines = log.lines();
  // One line covers both the failed open and the write refused after it, and its level is error,
  // not the warning used for a damaged file.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("error [PrefStore] ", 0), 0u) << lines[0];
}

// Runs sql on its own connection to file, as another program would.
void execOn(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // ASSERT returns from this helper alone, not from the calling test, and works here because the
  // helper returns void.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(SqlitePrefStore, RowsItCannotReadAreSetAsideAloneAndEveryOtherKeySurvives) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite3";
  {
    auto store = openSqlitePrefStore(file);
    store->setInt("_coin", 77);
    store->setString("_quest_ids_", "1,2");
  }
  execOn(file,
         "PRAGMA ignore_check_constraints = ON;"
         "INSERT INTO prefs VALUES ('_big', 4294967296), ('_real', 1.5), ('_blob', x'00ff'), ('_huge', -9223372036854775808)");
  {
    LogCapture log;
    auto store = openSqlitePrefStore(file);
    const std::vector<PrefEntry> expected{{"_coin", 77}, {"_quest_ids_", "1,2"s}};
    EXPECT_EQ(store->all(), expected);
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u) << "warned once for all of them";
    EXPECT_EQ(lines[0].rfind("warning [PrefStore] 4 stored values", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("\"_real\""), std::string::npos) << lines[0];
    EXPECT_TRUE(store->setInt("_big", 1)) << "the key can be written again";
  }
  // Opened a second time with the log captured: silence means the four rows left the main table at
  // the first open and are not found again.
  LogCapture log;
  auto store = openSqlitePrefStore(file);
  EXPECT_EQ(store->getInt("_big", 0), 1);
  EXPECT_EQ(store->getInt("_coin", 0), 77);
  // The message is built only when the check fails, and then there is at least one line, so
  // front() is valid.
  EXPECT_TRUE(log.lines().empty()) << "set aside once: " << log.lines().front();
  // The inner query sorts the rows so that the joined text is predictable. typeof shows that the
  // values kept their original storage types when they moved.
  EXPECT_EQ(answerOf(file, "SELECT group_concat(key || ':' || typeof(value)) FROM "
                           "(SELECT * FROM prefs_set_aside ORDER BY key)"),
            "_big:integer,_blob:blob,_huge:integer,_real:real")
      << "kept for whoever wants them back";
}

TEST(SqlitePrefStore, AWriteLockedOutIsKeptReadBackRetriedAndLoggedOnce) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite3";
  auto store = openSqlitePrefStore(file);
  store->setInt("_coin", 1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once instead of at the first write, so the store's writes
  // fail from here on while reads still work.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);  // holds the write lock

  LogCapture log;
  EXPECT_FALSE(store->setInt("_coin", 2));
  EXPECT_FALSE(store->setString("_quest_ids_", "4"));
  EXPECT_FALSE(store->deleteKey("_coin"));
  // Replaces the kept deletion of the same key. After four failed calls two changes remain:
  // "_coin" as 3 and "_quest_ids_" as "4".
  EXPECT_FALSE(store->setInt("_coin", 3));
  EXPECT_NE(store->unsavedReason().find("locked"), std::string::npos) << store->unsavedReason();
  EXPECT_EQ(store->getInt("_coin", 0), 3) << "reads see the kept writes";
  const std::vector<PrefEntry> expected{{"_coin", 3}, {"_quest_ids_", "4"s}};
  EXPECT_EQ(store->all(), expected);
  ASSERT_EQ(log.lines().size(), 1u) << "one line however many writes fail";
  EXPECT_EQ(log.lines()[0].rfind("error [PrefStore] Could not write to ", 0), 0u) << log.lines()[0];

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->setInt("_level", 5)) << "the next write takes the kept ones with it";
  EXPECT_EQ(store->unsavedReason(), "");
  ASSERT_EQ(log.lines().size(), 2u);
  // The count goes by key and includes the write that got through: "_coin", "_quest_ids_" and
  // "_level" make 3, not the five calls made.
  EXPECT_EQ(log.lines()[1], "info [PrefStore] Wrote 3 kept changes to " + file.string());

  store.reset();
  auto reopened = openSqlitePrefStore(file);
  const std::vector<PrefEntry> stored{{"_coin", 3}, {"_level", 5}, {"_quest_ids_", "4"s}};
  EXPECT_EQ(reopened->all(), stored);
}

TEST(SqlitePrefStore, ChangesStillLockedOutAtCloseAreWrittenIfTheLockIsGone) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite3";
  auto store = openSqlitePrefStore(file);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  LogCapture log;
  EXPECT_FALSE(store->setInt("_coin", 9));
  // Frees the lock, but no store call follows, so destroying the store is the one chance left to
  // write the 9.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store.reset();
  EXPECT_EQ(openSqlitePrefStore(file)->getInt("_coin", 0), 9);
}

// A disk that fills up, made by a file-size limit in a child (a write past it fails with EFBIG
// once SIGXFSZ is ignored, as the game does): the write that does not fit answers false with the
// reason and stays readable, and nothing written before it is lost.
TEST(SqlitePrefStore, AWriteThatDoesNotFitOnTheDiskFailsIsKeptAndLosesNothingAcknowledged) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite3";
  // The temporary store is destroyed at the end of this statement, so no SQLite connection is open
  // across the fork, which SQLite does not allow to be carried into a child.
  openSqlitePrefStore(file)->setInt("_coin", 7);
  // 1 MiB, sixteen times the 64 KiB limit set in the child, so it cannot fit, while the small
  // "_level" write can.
  const std::string big(1 << 20, 'x');
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The default action of this signal kills the process; ignored, the oversized write returns an
    // error the store can report.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64 << 10, 64 << 10};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
    spdlog::set_level(spdlog::level::off);
    auto store = openSqlitePrefStore(file);
    // The child reports through its exit code, a different number for each step, because a gtest
    // failure recorded here would stay in the child's copy of memory.
    if (!store->setInt("_level", 4)) _exit(11);  // fits
    if (store->setString("_quest_ids_", big)) _exit(12);
    if (store->unsavedReason().empty()) _exit(13);
    if (store->getString("_quest_ids_", "") != big) _exit(14);
    if (store->getInt("_coin", 0) != 7) _exit(15);
    // _exit runs no destructors, so the store gets no last try at writing the big value on close.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "child status " << status;
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the step numbered in the child failed";

  auto store = openSqlitePrefStore(file);
  EXPECT_EQ(store->getInt("_coin", 0), 7);
  EXPECT_EQ(store->getInt("_level", 0), 4);
  EXPECT_FALSE(store->hasKey("_quest_ids_")) << "never acknowledged, never half written";
  store.reset();
  EXPECT_EQ(answerOf(file, "PRAGMA integrity_check"), "ok");
}

// A child writes as fast as it can and acknowledges each write once setInt has returned; it is
// killed with SIGKILL mid-burst. Every acknowledged write must be in the file.
TEST(SqlitePrefStore, KillNineLosesNoAcknowledgedWrite) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite3";
  // The child's loop runs to 50 times this, 150000, so it is still busy when the signal for write
  // 3000 arrives.
  constexpr std::int32_t kKillAfter = 3000;
  int ack[2];
  ASSERT_EQ(pipe(ack), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ack[0]);
    auto store = openSqlitePrefStore(file);
    for (std::int32_t i = 0; i < 50 * kKillAfter; ++i) {
      store->setInt("_burst_" + std::to_string(i), i);
      // Written after the numbered key and before the acknowledgement, so at the kill "_last" can
      // be ahead of the last number the parent saw but not behind it. That is why the final check
      // is "at least".
      store->setInt("_last", i);
      // Four bytes are far below the size up to which pipe writes are atomic, so the parent does
      // not see half a number.
      if (write(ack[1], &i, sizeof i) != sizeof i) _exit(2);
    }
    _exit(3);  // never killed: the parent reports it
  }
  // The parent has to drop its copy of the write end, or the read loop would never see the end of
  // the pipe once the child is dead.
  close(ack[1]);
  std::int32_t lastAcked = -1, got = 0;
  // Goes on after the kill until the pipe is empty, since numbers already sent are acknowledged
  // writes too; the last one may be above 3000.
  while (read(ack[0], &got, sizeof got) == sizeof got) {
    lastAcked = got;
    if (lastAcked == kKillAfter) kill(child, SIGKILL);
  }
  close(ack[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Tells the kill from the child's own exits: codes 2 and 3 end up here as a failure with the
  // status shown.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  ASSERT_GE(lastAcked, kKillAfter);

  LogCapture log;
  auto store = openSqlitePrefStore(file);
  for (std::int32_t i = 0; i <= lastAcked; ++i)
    ASSERT_EQ(store->findInt("_burst_" + std::to_string(i)), i) << "acknowledged write " << i << " lost";
  EXPECT_GE(store->getInt("_last", -1), lastAcked);
  EXPECT_TRUE(log.lines().empty()) << "reopen after kill -9 logged: " << log.lines().front();
}

// The soak: rounds of a child writing into the same file and being killed at a random moment.
// After every kill, each write the child was told was done (setInt answered true) is there and
// SQLite's integrity check is clean. SQUADGUN_SOAK_KILLS sets the rounds (a few by default; a
// developer runs hundreds).
TEST(SqlitePrefStore, KillNineSoakKeepsEveryAcknowledgedWriteAndAnIntactFile) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite3";
  const char* rounds = std::getenv("SQUADGUN_SOAK_KILLS");
  // Text that is not a number reads as 0 and is raised to 1, so at least one round runs.
  const int kills = rounds ? std::max(1, std::atoi(rounds)) : 4;
  // A fixed seed gives the same series of kill points on each run; the exact instant of the kill
  // still depends on timing.
  std::mt19937 random(5);
  // Stays -1 for a round that acknowledged nothing, and the checking loop then has no keys to look
  // for.
  std::vector<std::int32_t> acked(std::size_t(kills), -1);
  for (int round = 0; round < kills; ++round) {
    const std::int32_t killAfter = std::int32_t(50 + random() % 2000);
    int ack[2];
    ASSERT_EQ(pipe(ack), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ack[0]);
      auto store = openSqlitePrefStore(file);
      // Has no end of its own: the child leaves by the kill or by a failed pipe write. A setInt
      // that answers false is not acknowledged, and the loop moves on to the next number.
      for (std::int32_t i = 0;; ++i)
        if (store->setInt("_round_" + std::to_string(round) + "_" + std::to_string(i), i) &&
            write(ack[1], &i, sizeof i) != sizeof i)
          _exit(2);
    }
    close(ack[1]);
    std::int32_t got = 0;
    while (read(ack[0], &got, sizeof got) == sizeof got) {
      acked[std::size_t(round)] = got;
      if (got == killAfter) kill(child, SIGKILL);
    }
    close(ack[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << ", status " << status;

    auto store = openSqlitePrefStore(file);
    // Checks the earlier rounds again as well, because a later kill or recovery in the same file
    // must not cost older writes. The round number in the key keeps them apart.
    for (int r = 0; r <= round; ++r)
      for (std::int32_t i = 0; i <= acked[std::size_t(r)]; ++i)
        ASSERT_EQ(store->findInt("_round_" + std::to_string(r) + "_" + std::to_string(i)), i)
            << "round " << round << ": acknowledged write " << r << "/" << i << " lost";
    store.reset();
    EXPECT_EQ(answerOf(file, "PRAGMA integrity_check"), "ok") << "round " << round;
  }
}

// ---- where the file lives ----

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied before the change, because setenv may invalidate the pointer getenv gave. An empty
    // optional means the variable was not set, which differs from being set to an empty value.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Kept as a pointer and used again in the destructor, so the name must outlive the object; the
  // tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultPrefsPath, FollowsXdgThenHomeThenCurrentDir) {
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/data");
    EXPECT_EQ(defaultPrefsPath(), fs::path("/data/squadgun/prefs.sqlite3"));
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(defaultPrefsPath(), fs::path("/home/player/.local/share/squadgun/prefs.sqlite3"));
    // Shadows the outer HOME while XDG_DATA_HOME is still unset. Destruction in reverse order
    // brings back /home/player first and the real value at the end of the test.
    ScopedEnv noHome("HOME", nullptr);
    EXPECT_EQ(defaultPrefsPath(), fs::current_path() / ".local/share/squadgun/prefs.sqlite3");
  }
}

}  // namespace
}  // namespace engine
