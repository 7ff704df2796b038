// Crash reports: a child process installs the reporter and dies; the parent reads the report and
// the next start's notice.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/sink.h>

#include "platform/diagnostics/crash_reporter.h"
#include "platform/diagnostics/recent_lines.h"
#include "tests/app/file_text.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// The volatile store must be carried out even though nothing reads it, and noinline keeps the null
// argument out of the compiler's sight at the call. Without both, the crash could be optimised
// away.
[[gnu::noinline]] void dereference(volatile int* p) { *p = 1; }

// One way to die. The signal is compared with what crashChild returns, and the cause is text the
// report must contain.
struct CrashCase {
  const char* name;
  std::function<void()> crash;
  int signal;         // what ends the child
  const char* cause;  // in the report
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const CrashCase& c, std::ostream* out) { *out << c.name; }

class CrashReporterTest : public testing::TestWithParam<CrashCase> {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folders. The
    // space in the name also puts a path with a space through the reporter.
    dir_ = fs::temp_directory_path() / ("squadgun crashes " + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Forks a child that logs a line, then crashes as the case says; returns how it ended.
  int crashChild(const std::function<void()>& crash) {
    const pid_t child = fork();
    if (child == 0) {
      // Static, so the lines last until the child process ends, whichever thread crashes.
      static RecentLines recent;
      auto sink = recent.sink();
      // This pattern turns the logged line into "info: [Level] ...", the form the report is
      // searched for.
      sink->set_pattern("%l: %v");
      spdlog::logger logger("child", sink);
      installCrashReporter(dir_, "9.8.7 (commit abc123)", recent);
      setCrashRecording(recording());
      logger.info("[Level] the line before the crash");
      // On a thread of its own, as the game's own code runs: nothing of the test framework's
      // catches what it throws.
      std::thread(crash).join();
      // Reached only if the crash function returns. _exit skips the exit handlers and stream
      // buffers inherited from the parent, and status 0 then fails the comparison with the
      // expected signal.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A signal comes back positive and an exit code negated, so a child that exits with code 6
    // gives -6 and cannot pass for one killed by signal 6.
    return WIFSIGNALED(status) ? WTERMSIG(status) : -WEXITSTATUS(status);
  }

  fs::path recording() const { return dir_ / "last.replay"; }

  // Gives an empty path when the folder holds no .txt file, which the caller can assert on.
  fs::path onlyReport() {
    fs::path found;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().extension() == ".txt") found = e.path();
    return found;
  }

  fs::path dir_;
};

TEST_P(CrashReporterTest, ACrashLeavesAReportAndTheNextStartSaysWhere) {
#if defined(__SANITIZE_ADDRESS__)
  if (GetParam().signal == SIGSEGV) GTEST_SKIP() << "the address sanitizer reports invalid accesses itself";
#endif
  // Longer than one read of the copy, so the copy must loop.
  std::string recorded = "{\"replay\":\"squadgun\"}\n";
  // 400 lines of about 30 bytes make a recording of roughly 12 KB.
  for (int frame = 0; frame < 400; ++frame) recorded += "{\"frame\":" + std::to_string(frame) + ",\"dt\":0.016666668}\n";
  // The temporary stream closes at the end of this statement, so the whole recording is on disk
  // before the fork.
  std::ofstream(recording()) << recorded;
  EXPECT_EQ(crashChild(GetParam().crash), GetParam().signal) << "the child still dies of its crash";
  const fs::path report = onlyReport();
  ASSERT_FALSE(report.empty()) << "no report in " << dir_;
  const std::string text = readAll(report);
  EXPECT_NE(text.find("build: squadgun 9.8.7 (commit abc123)"), std::string::npos) << text;
  EXPECT_NE(text.find(GetParam().cause), std::string::npos) << text;
  EXPECT_NE(text.find("backtrace:\n"), std::string::npos) << text;
  EXPECT_NE(text.find("info: [Level] the line before the crash"), std::string::npos) << text;
  fs::path copy = report;
  // Report and copy share one file name and differ in the extension alone.
  copy.replace_extension(".replay");
  EXPECT_NE(text.find("recording: " + copy.string() + " (a copy of " + recording().string() + ")"), std::string::npos)
      << text;
  EXPECT_EQ(readAll(copy), recorded) << "the recording of that start, whole, beside the report";

  const std::string notice = takePreviousCrashNotice(dir_);
  EXPECT_NE(notice.find(report.string()), std::string::npos) << notice;
  EXPECT_EQ(notice.find('\n'), std::string::npos) << "one line";
  // Taking the notice uses it up, so a second start does not announce the same crash.
  EXPECT_EQ(takePreviousCrashNotice(dir_), "") << "said once";
  EXPECT_TRUE(fs::exists(report)) << "the report stays";
}

// An uncaught exception ends in std::terminate, which aborts, so the last two cases share SIGABRT
// and are told apart by the cause text.
INSTANTIATE_TEST_SUITE_P(
    Causes, CrashReporterTest,
    testing::Values(CrashCase{"InvalidMemoryAccess", [] { dereference(nullptr); }, SIGSEGV, "SIGSEGV"},
                    CrashCase{"Abort", [] { std::abort(); }, SIGABRT, "SIGABRT"},
                    CrashCase{"UncaughtException", [] { throw std::runtime_error("the level file vanished"); },
                              SIGABRT, "uncaught exception: the level file vanished"}),
    [](const auto& info) { return std::string(info.param.name); });

// Works without a parameter because crashChild takes the crash as an argument. Nothing writes the
// recording here, so the report names a path with no file behind it.
TEST_F(CrashReporterTest, ARecordingThatWasNeverWrittenIsNamedAsMissing) {
  EXPECT_EQ(crashChild([] { std::abort(); }), SIGABRT);
  const std::string text = readAll(onlyReport());
  EXPECT_NE(text.find("recording: " + recording().string() + " (missing: it could not be written)"), std::string::npos)
      << text;
}

TEST(CrashReports, OnlyTheNewestThreeAreKept) {
  const fs::path dir = fs::temp_directory_path() / ("squadgun old crashes " + std::to_string(getpid()));
  fs::create_directories(dir);
  // The files are made oldest first, so the order of their names and of their writing agree on
  // which is oldest.
  for (const char* stamp : {"20260101-000000", "20260102-000000", "20260103-000000", "20260104-000000"})
    for (const char* extension : {".txt", ".replay"})
      std::ofstream(dir / ("crash-" + std::string(stamp) + "-1" + extension)) << "report";
  // Old reports are pruned by this call even when it has no crash to announce: of four starts the
  // first loses both its files.
  EXPECT_EQ(takePreviousCrashNotice(dir), "") << "no marker: nothing to say";
  for (const char* extension : {".txt", ".replay"}) {
    EXPECT_FALSE(fs::exists(dir / ("crash-20260101-000000-1" + std::string(extension))));
    EXPECT_TRUE(fs::exists(dir / ("crash-20260102-000000-1" + std::string(extension))));
    EXPECT_TRUE(fs::exists(dir / ("crash-20260104-000000-1" + std::string(extension))));
  }
  fs::remove_all(dir);
}

}  // namespace
