// Lines of the automation protocol (up to 16 per input), answered by a headless game that lives
// across inputs, as a tester's session does: starting a game costs about a second in this build,
// answering an input a few milliseconds. The lines reach every state themselves (a run, the
// end-of-run popups, the quests, the gun scene: see the corpus). Commands whose cost is the point
// of them (steps of more than a few frames, screenshots) and quit are left out.
//
// Reproducing: a game is started afresh after kInputsPerGame inputs that may have changed it (any
// line of a known command but a read), so what a crash depends on is bounded. With
// SQUADGUN_FUZZ_SESSIONS set to a folder, each process writes there, before it runs an input,
// every input since its game started ("session-<pid>.txt"; removed at a normal exit). That file,
// which begins with the line "#session", is itself an input: it starts a fresh game and replays
// those inputs in order, so a crash that needed the earlier inputs crashes again from it alone.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/squadgun/automation/automation_server.h"
#include "app/squadgun/game_runtime.h"
#include "platform/clock/local_clock.h"
#include "tests/fuzz/fuzz_world.h"

namespace {

using nlohmann::json;

constexpr int kMaxLines = 16;
constexpr int kMaxStepFrames = 5;
constexpr int kInputsPerGame = 500;
constexpr std::string_view kSessionMark = "#session\n";
constexpr std::string_view kInputMark = "#input ";

squadgun::Options headlessOptions() {
  squadgun::Options options;
  options.headless = true;
  options.automation = true;
  options.memoryPrefs = true;
  options.seed = 1;
  options.assetDir = SQUADGUN_ASSET_DIR;
  return options;
}

// The inputs run since the game started, in the session file's form.
class SessionLog {
 public:
  SessionLog() {
    if (const char* dir = std::getenv("SQUADGUN_FUZZ_SESSIONS"))
      path_ = std::filesystem::path(dir) / ("session-" + std::to_string(getpid()) + ".txt");
  }
  // At a normal exit the file goes (a crash keeps it).
  void removeAtExit() {
    if (path_.empty()) return;
    static std::filesystem::path* removed = &path_;
    std::atexit([] { std::remove(removed->c_str()); });
  }
  void restart() {
    close();
    if (path_.empty()) return;
    file_ = std::fopen(path_.c_str(), "wb");
    if (file_) std::fwrite(kSessionMark.data(), 1, kSessionMark.size(), file_);
  }
  void add(std::string_view input) {
    if (!file_) return;
    std::fprintf(file_, "%.*s%zu\n", int(kInputMark.size()), kInputMark.data(), input.size());
    std::fwrite(input.data(), 1, input.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
  }

 private:
  void close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
  }
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
};

class Session {
 public:
  Session() : runtime_(headlessOptions()), server_(runtime_) {
    runtime_.localClock().set({2026, 6, 1, 12, 0, 0});
  }

  // Answers the input's lines; counts the input when one of them may have changed the game.
  void run(std::string_view input) {
    std::istringstream lines{std::string(input)};
    std::string line;
    bool changed = false;
    for (int n = 0; n < kMaxLines && std::getline(lines, line); ++n) changed |= answer(line);
    changedInputs_ += changed ? 1 : 0;
  }
  bool spent() const { return changedInputs_ >= kInputsPerGame; }

 private:
  // Whether the line may have changed the game. A line the server refuses before any handler
  // (not JSON, no "cmd", an unknown name) changes nothing.
  bool answer(const std::string& line) {
    const json command = json::parse(line, nullptr, /*allow_exceptions=*/false);
    const bool isCommand = command.is_object() && command.contains("cmd") && command["cmd"].is_string();
    const std::string name = isCommand ? command["cmd"].get<std::string>() : "";
    if (!quick(name, command)) return false;
    server_.answer(line).dump(-1, ' ', false, json::error_handler_t::replace);
    static const std::set<std::string> kReads = {"get", "find", "texts", "state", "prefs"};
    return server_.hasCommand(name) && !kReads.contains(name);
  }
  static bool quick(const std::string& name, const json& command) {
    if (name == "quit" || name == "screenshot") return false;
    if (name != "step" || !command.contains("frames")) return true;
    const json& frames = command["frames"];
    return !frames.is_number() || frames.get<double>() <= kMaxStepFrames;
  }

  squadgun::GameRuntime runtime_;
  squadgun::AutomationServer server_;
  int changedInputs_ = 0;
};

struct Fuzzing {
  std::unique_ptr<Session> session;
  SessionLog log;

  void restart() {
    session.reset();  // one game at a time: its managers are the process's singletons
    session = std::make_unique<Session>();
    log.restart();
  }
  void run(std::string_view input) {
    if (!session || session->spent()) restart();
    log.add(input);
    session->run(input);
  }
  // A session file: a fresh game, then each of its inputs.
  void replay(std::string_view file) {
    restart();
    std::size_t at = kSessionMark.size();
    while (at <= file.size() && file.substr(at, kInputMark.size()) == kInputMark) {
      const std::size_t sizeStart = at + kInputMark.size();
      const std::size_t end = file.find('\n', sizeStart);
      if (end == std::string_view::npos) return;
      const std::size_t size = std::strtoull(std::string(file.substr(sizeStart, end - sizeStart)).c_str(), nullptr, 10);
      if (size > file.size() - end - 1) return;
      run(file.substr(end + 1, size));
      at = end + 1 + size + 1;
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never destroyed: the game's object table, made after this, is gone by then.
  static Fuzzing& fuzzing = [] () -> Fuzzing& {
    auto* f = new Fuzzing;
    f->log.removeAtExit();
    return *f;
  }();
  const std::string input = fuzz::text(data, size);
  if (input.starts_with(kSessionMark)) fuzzing.replay(input);
  else fuzzing.run(input);
  return 0;
}
