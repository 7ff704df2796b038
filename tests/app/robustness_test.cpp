// Bad input from outside as a tester would send it: protocol lines, a broken asset folder, a
// hostile store, locked store files and methods called in any state. Nothing may crash or hang.
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "app/squadgun/register_types.h"
#include "platform/core/reflect/type_registry.h"
#include "tests/app/protocol_session.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// The tests that need no store file share this command line; the two store tests pass --prefs with
// a file of their own.
const std::vector<std::string> kHeadless = {"--headless", "--automation", "--memory-prefs", "--seed", "7"};

// The process id keeps two test runs at the same time out of each other's folders, and remove_all
// clears what an earlier process with the same id left behind.
fs::path freshDir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("sg_robust_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// 1e400 is well-formed JSON, but a double ends near 1.8e308, so the number can only be refused
// when it is converted.
TEST(Robustness, ProtocolLinesWithNumbersBeyondADoubleAreRefusedNamingThePath) {
  ProtocolSession s(kHeadless);
  struct Case {
    const char* line;
    const char* named;
  };
  // Each expected text begins with the JSON pointer to the bad number. In the last case args is
  // [1,[2e999]], so the number is element 0 of element 1: /args/1/0.
  for (const Case& c : {Case{"[1e400]", "/0: number overflow"},
                        Case{R"({"cmd":"step","frames":1e400})", "/frames: number overflow"},
                        Case{R"({"cmd":"set_pref","key":"_coin","value":-1e400})", "/value: number overflow"},
                        Case{R"({"cmd":"invoke","component":"GameManager","method":"AddCoin","args":[1,[2e999]]})",
                             "/args/1/0: number overflow"}}) {
    // The line goes out as raw text, because a json value built here could not hold 1e400 as a
    // number.
    const json answer = s.sendLine(c.line);
    EXPECT_EQ(answer["ok"], false) << c.line;
    EXPECT_NE(answer.value("error", "").find(c.named), std::string::npos) << answer.dump();
  }
  EXPECT_EQ(s.send({{"cmd", "step"}})["ok"], true) << "still answering";
}

// A line past the protocol's bound (1 MiB) is refused whole, however it would have read, and the
// next line is a command of its own again.
TEST(Robustness, AProtocolLineBeyondItsBoundIsRefusedWholeAndTheNextLineIsRead) {
  ProtocolSession s(kHeadless);
  const std::string padding((std::size_t(1) << 20) + 10, ' ');
  // The command in front is complete and the padding is only spaces, which JSON allows, so nothing
  // but the length gives a reason to refuse it. The padding alone is 1,048,586 bytes, ten more
  // than 1 MiB.
  const json answer = s.sendLine(R"({"cmd":"set_pref","key":"_cut_line_probe","value":7})" + padding);
  EXPECT_EQ(answer["ok"], false);
  EXPECT_NE(answer.value("error", "").find("line longer than"), std::string::npos) << answer.dump();
  EXPECT_FALSE(s.send({{"cmd", "prefs"}})["prefs"].contains("_cut_line_probe")) << "nothing of the cut line was done";
  EXPECT_EQ(s.send({{"cmd", "step"}})["ok"], true) << "still answering";
}

// Runs the game on `assets` for one frame; returns its exit status and what it printed.
std::pair<int, std::string> startOn(const fs::path& assets) {
  // The path is in single quotes because popen hands the line to a shell, which would split it at
  // spaces; 2>&1 brings the error stream into the same pipe.
  const std::string command =
      std::string(SQUADGUN_EXE) + " --headless --memory-prefs --frames 1 --assets '" + assets.string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  // A run ended by a signal gives -1, or 128 plus the signal where the shell reports it, so a
  // crash cannot pass for the exit status 1 that the caller expects.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(Robustness, EveryDefectOfTheSoundFileIsOneDataErrorLine) {
  // The defects are written into a copy, so the real asset folder stays as it is. The copy sits
  // one level down, which is why the clean-up removes its parent.
  const fs::path assets = freshDir("sounds") / "assets";
  fs::copy(SQUADGUN_ASSET_DIR, assets, fs::copy_options::recursive);
  const fs::path sounds = assets / "sounds" / "sounds.json";
  struct Case {
    const char* name;
    const char* text;  // nullptr: no sounds file at all
    const char* named;
  };
  for (const Case& c : {Case{"absent", nullptr, "cannot open"},
                        Case{"malformed", "{\"coin\": ", "malformed JSON"},
                        Case{"out of range", R"({"coin": {"waveform": "sine", "frequency": 1e400, "duration": 1}})",
                             "/coin/frequency: number overflow"},
                        Case{"bad field", R"({"coin": {"waveform": "hum", "frequency": 440, "duration": 1}})",
                             "/coin/waveform"},
                        Case{"not an object", "[]", "must be an object"}}) {
    // Removing the file first makes the "absent" case true whatever the order of the cases. The
    // temporary stream below closes at the end of its statement, so the text is on disk before the
    // game starts.
    fs::remove(sounds);
    if (c.text) std::ofstream(sounds) << c.text;
    const auto [status, out] = startOn(assets);
    EXPECT_EQ(status, 1) << c.name << ": " << out;
    // Position 0 means that the output starts with this prefix, with nothing printed before it.
    EXPECT_EQ(out.find("squadgun: " + sounds.string() + ": "), 0u) << c.name << ": " << out;
    EXPECT_NE(out.find(c.named), std::string::npos) << c.name << ": " << out;
    // When the first newline is also the last character, there is exactly one line. Empty output
    // would pass here, as size() - 1 wraps round to npos, but it fails the prefix check above.
    EXPECT_EQ(out.find('\n'), out.size() - 1) << c.name << ": one line: " << out;
  }
  fs::remove_all(assets.parent_path());
}

TEST(Robustness, AHugeStoredSquadSizeStartsBoundedByWhatTheGunsShowWithAWarning) {
  ProtocolSession s(kHeadless);
  ASSERT_EQ(s.send({{"cmd", "set_pref"}, {"key", "_stickman"}, {"value", 2147483647}})["ok"], true);
  // The answer is dropped: only the events asked for after the step are searched for the warning.
  s.send({{"cmd", "events"}});
  ASSERT_EQ(s.send({{"cmd", "step"}})["ok"], true);  // the first frame sets the squad up
  const int count = s.send({{"cmd", "get"}, {"component", "PlayerController"}, {"field", "stickmanCount"}})["value"];
  EXPECT_GT(count, 1);
  EXPECT_LT(count, 1000);
  bool warned = false;
  // The list is copied into a local because, before C++23, looping straight over
  // send(...)["events"] would refer into a temporary that is already destroyed.
  const json events = s.send({{"cmd", "events"}})["events"];
  for (const json& e : events)
    warned |= e["kind"] == "warning" && e["detail"].get<std::string>().find("2147483647") != std::string::npos;
  EXPECT_TRUE(warned);
}

TEST(Robustness, AStoreWriteLockedOutAnswersOkFalseWithTheReasonAndIsKept) {
  const fs::path dir = freshDir("locked");
  const fs::path file = dir / "prefs.sqlite3";
  ProtocolSession s({"--headless", "--automation", "--prefs", file.string()});
  ASSERT_EQ(s.send({{"cmd", "set_pref"}, {"key", "_coin"}, {"value", 1}})["ok"], true);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, whereas a plain BEGIN takes none until its first
  // statement. This second connection then holds the lock until the ROLLBACK below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  const json answer = s.send({{"cmd", "set_pref"}, {"key", "_coin"}, {"value", 2}});
  EXPECT_EQ(answer["ok"], false);
  EXPECT_NE(answer.value("error", "").find("locked"), std::string::npos) << answer.dump();
  EXPECT_EQ(s.send({{"cmd", "delete_pref"}, {"key", "_level"}})["ok"], false);
  EXPECT_EQ(s.send({{"cmd", "prefs"}})["prefs"]["_coin"], 2) << "kept in memory";
  EXPECT_EQ(s.send({{"cmd", "step"}, {"frames", 10}})["ok"], true) << "frames go on";

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Either this write or the quit may carry the kept 2 into the file; the second session only
  // checks that it got there.
  EXPECT_EQ(s.send({{"cmd", "set_pref"}, {"key", "_probe"}, {"value", 3}})["ok"], true);
  s.send({{"cmd", "quit"}});
  EXPECT_EQ(s.finish(), 0);
  ProtocolSession again({"--headless", "--automation", "--prefs", file.string()});
  EXPECT_EQ(again.send({{"cmd", "prefs"}})["prefs"]["_coin"], 2) << "written once the lock was gone";
  fs::remove_all(dir);
}

// The game on a disk that fills up (a file-size limit set for it alone): the write that does not
// fit answers ok:false with the reason, the game goes on, and every write acknowledged before it
// is in the file afterwards.
TEST(Robustness, AStoreWriteOnAFullDiskAnswersOkFalseAndLosesNothingAcknowledged) {
  const fs::path dir = freshDir("full");
  const fs::path file = dir / "prefs.sqlite3";
  const std::vector<std::string> args = {"--headless", "--automation", "--prefs", file.string()};
  rlimit unlimited{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
  rlimit limited = unlimited;
  // Only the soft limit is lowered, to 262,144 bytes, since a process without privileges may raise
  // that again up to its hard limit.
  limited.rlim_cur = 256 << 10;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  // The session must be built between the two setrlimit calls, as a child inherits the limits in
  // force when it is started. The test process then gets its own limit back, and the later session
  // runs without one.
  auto full = std::make_unique<ProtocolSession>(args);  // the child keeps the limit
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);

  ASSERT_EQ(full->send({{"cmd", "set_pref"}, {"key", "_coin"}, {"value", 1234}})["ok"], true);
  ASSERT_EQ(full->send({{"cmd", "set_pref"}, {"key", "_level"}, {"value", 9}})["ok"], true);
  // The value is 1,048,576 characters, four times the limit, so it cannot fit, while the two small
  // writes before it can. Writing past the limit fails with EFBIG and also raises SIGXFSZ, which
  // ends a process by default.
  const json answer = full->send({{"cmd", "set_pref"}, {"key", "_quest_ids_"}, {"value", std::string(1 << 20, '1')}});
  EXPECT_EQ(answer["ok"], false);
  EXPECT_FALSE(answer.value("error", "").empty()) << answer.dump();
  EXPECT_EQ(full->send({{"cmd", "step"}, {"frames", 10}})["ok"], true) << "frames go on";
  EXPECT_EQ(full->send({{"cmd", "prefs"}})["prefs"]["_coin"], 1234);
  full->send({{"cmd", "quit"}});
  EXPECT_EQ(full->finish(), 0);

  ProtocolSession again(args);
  const json prefs = again.send({{"cmd", "prefs"}})["prefs"];
  EXPECT_EQ(prefs["_coin"], 1234);
  EXPECT_EQ(prefs["_level"], 9);
  fs::remove_all(dir);
}

// The socket inodes of /proc/net/<table> (tcp, udp, unix, ...), from its column "inode".
std::set<std::string> socketInodes(const char* table) {
  // A table the kernel does not offer, such as tcp6 without IPv6, gives no lines and so an empty
  // set.
  std::ifstream in(std::string("/proc/net/") + table);
  std::string header;
  std::getline(in, header);
  // The unix table heads its column "Inode" and the tcp table "inode", so the header is compared
  // in lower case.
  std::transform(header.begin(), header.end(), header.begin(), [](unsigned char c) { return std::tolower(c); });
  std::istringstream names(header);
  std::vector<std::string> columns{std::istream_iterator<std::string>(names), {}};
  const auto column = std::find(columns.begin(), columns.end(), "inode") - columns.begin();
  std::set<std::string> inodes;
  // In tcp the header puts "inode" at index 11, but a row has two fields fewer before it, so the
  // value is at 9. In unix the header and the rows agree, at index 6.
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::vector<std::string> row{std::istream_iterator<std::string>(fields), {}};
    // In tcp and udp rows "tx_queue rx_queue" and "tr tm->when" are one field each.
    const std::ptrdiff_t at = std::string(table) == "unix" ? column : column - 2;
    if (at >= 0 && std::size_t(at) < row.size()) inodes.insert(row[std::size_t(at)]);
  }
  return inodes;
}

TEST(Robustness, TheGameOpensNoNetworkOrLocalSocket) {
  ProtocolSession s(kHeadless);
  ASSERT_EQ(s.send({{"cmd", "step"}, {"frames", 30}})["ok"], true);
  // The tables list the sockets of every process in the network namespace, so the inodes are only
  // gathered here; the loop over the game's own descriptors below picks out those that are its.
  std::set<std::string> network;
  for (const char* table : {"tcp", "tcp6", "udp", "udp6", "raw", "raw6", "unix"})
    for (const std::string& inode : socketInodes(table)) network.insert(inode);
  // What may be open is the kernel's device notices (netlink sockets), for controllers plugged in.
  for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(s.pid()) + "/fd")) {
    // A descriptor may close between the listing and this read. The error code keeps that from
    // throwing, and the empty target is then skipped as no socket.
    std::error_code ec;
    const std::string target = fs::read_symlink(fd.path(), ec).string();
    if (target.rfind("socket:[", 0) != 0) continue;
    // "socket:[" is 8 characters and the closing bracket one more: "socket:[12345]" has 14, so 5
    // are taken from position 8, giving "12345".
    const std::string inode = target.substr(8, target.size() - 9);
    EXPECT_FALSE(network.count(inode)) << "an internet or unix socket is open: " << target;
  }
}

// Random calls of every reflected method, in whatever state its components are, during a run.
TEST(Robustness, ARandomMethodSweepDuringARunCrashesNothing) {
  // This fills the registry of the test process itself, which is read below to learn the method
  // names and input counts to send to the game.
  squadgun::registerAllTypes();
  struct Call {
    std::string type, method;
    int inputs;
  };
  // Methods with "Quit" in their name are left out, because the game has to keep answering through
  // the whole sweep and is told to quit only at the end.
  std::vector<Call> calls;
  for (const std::string& name : engine::types().names())
    for (const engine::MethodInfo& m : engine::types().find(name)->methods)
      if (m.name.find("Quit") == std::string::npos) calls.push_back({name, m.name, m.inputCount});
  // This also guards the modulo below, which would divide by zero on an empty list.
  ASSERT_GT(calls.size(), 50u);
  // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
  // the minus is applied.
  const std::vector<json> values = {0, 1, -1, 3, 2147483647, -2147483647 - 1, 0.5, -1e30, true, false,
                                    "", "coin", "Canvas/Popups", nullptr, json::array(), json::object()};

  ProtocolSession s(kHeadless);
  s.send({{"cmd", "step"}});
  // A step between press and release puts them in different frames.
  s.send({{"cmd", "pointer"}, {"action", "down"}, {"x", 270}, {"y", 700}});
  s.send({{"cmd", "step"}});
  s.send({{"cmd", "pointer"}, {"action", "up"}, {"x", 270}, {"y", 700}});
  // The standard fixes the output of mt19937 for a given seed, and plain modulo is used on it, so
  // a failing sequence comes back as long as the registered methods stay the same.
  std::mt19937 random(12);
  for (int i = 0; i < 3000; ++i) {
    const Call& call = calls[random() % calls.size()];
    json args = json::array();
    // The number of arguments fits the method but their types are drawn blindly, so a method may
    // get a string or null where it takes a number.
    for (int a = 0; a < call.inputs; ++a) args.push_back(values[random() % values.size()]);
    const json command = {{"cmd", "invoke"}, {"component", call.type}, {"method", call.method},
                          {"args", args}, {"index", int(random() % 3)}};
    const json answer = s.send(command);
    // A refusal with ok:false is a good answer here; only a reply without "ok" fails, and the
    // message then names the command that led to it.
    ASSERT_TRUE(answer.contains("ok")) << command.dump();
    // Every tenth call, from the first, is followed by three frames, 900 in all, so that the state
    // the calls leave behind is also run through the frame loop.
    if (i % 10 == 0) {
      ASSERT_EQ(s.send({{"cmd", "step"}, {"frames", 3}})["ok"], true) << "after " << command.dump();
    }
  }
  EXPECT_EQ(s.send({{"cmd", "step"}, {"frames", 120}})["ok"], true);
  EXPECT_EQ(s.send({{"cmd", "quit"}})["ok"], true);
  EXPECT_EQ(s.finish(), 0);
}

}  // namespace
