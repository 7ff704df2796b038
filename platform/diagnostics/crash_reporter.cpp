#include "platform/diagnostics/crash_reporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <array>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/diagnostics/recent_lines.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMarkerName = "last-crash";
#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer reports bad memory accesses far better than a backtrace: its handlers stay.
constexpr std::array kFatalSignals = {SIGILL, SIGABRT};
#else
constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
#endif

// Everything the handlers need, prepared at install time.
struct ReporterState {
  std::array<char, 4096> reportPath{};  // empty: the report goes to standard error
  std::array<char, 4096> markerPath{};
  std::array<char, 4096> recordingPath{};      // empty: this start is not recorded
  std::array<char, 4096> recordingCopyPath{};  // empty: no report file to put it beside
  std::array<char, 512> header{};       // build and start time
  std::array<char, 512> exceptionText{};
  const RecentLines* recent = nullptr;
};

ReporterState state;
volatile std::sig_atomic_t reporting = 0;
std::array<char, 1 << 16> alternateStack;
std::array<char, 4096> copyBuffer;  // not on the alternate stack, which is small

void copyInto(std::array<char, 4096>& to, const std::string& from) {
  const std::size_t n = std::min(from.size(), to.size() - 1);
  std::memcpy(to.data(), from.data(), n);
  to[n] = '\0';
}

void put(int fd, const char* text) {
  if (::write(fd, text, std::strlen(text)) < 0) return;
}

const char* signalName(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV (invalid memory access)";
    case SIGBUS: return "SIGBUS (bus error)";
    case SIGFPE: return "SIGFPE (arithmetic error)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGABRT: return "SIGABRT (aborted)";
    default: return "a fatal signal";
  }
}

// Copies the recording beside the report with plain reads and writes; false when it could not.
bool copyRecording() {
  const int from = ::open(state.recordingPath.data(), O_RDONLY | O_CLOEXEC);
  if (from < 0) return false;
  const int to = ::open(state.recordingCopyPath.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool whole = to >= 0;
  for (ssize_t n; whole && (n = ::read(from, copyBuffer.data(), copyBuffer.size())) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    whole = n > 0 && ::write(to, copyBuffer.data(), std::size_t(n)) == n;
  }
  ::close(from);
  if (to >= 0) ::close(to);
  return whole;
}

void writeRecordingLine(int fd, bool toFile) {
  if (!state.recordingPath[0]) {
    put(fd, "recording: none (this start is not recorded)\n");
    return;
  }
  put(fd, "recording: ");
  if (toFile && copyRecording()) {
    put(fd, state.recordingCopyPath.data());
    put(fd, " (a copy of ");
    put(fd, state.recordingPath.data());
    put(fd, ")\n");
    return;
  }
  put(fd, state.recordingPath.data());
  // A recording that could not be written is named as missing, not as a file to look for.
  put(fd, ::access(state.recordingPath.data(), R_OK) == 0 ? "\n" : " (missing: it could not be written)\n");
}

// Async-signal-safe apart from backtrace(), whose first call may load libgcc: it was called once
// at install time, so here it only walks the stack.
void writeReport(const char* cause, const char* detail) {
  int fd = state.reportPath[0] ? ::open(state.reportPath.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
  const bool toFile = fd >= 0;
  if (!toFile) fd = STDERR_FILENO;
  put(fd, "squadgun crash report\n");
  put(fd, state.header.data());
  put(fd, "cause: ");
  put(fd, cause);
  if (detail && *detail) {
    put(fd, ": ");
    put(fd, detail);
  }
  put(fd, "\n");
  writeRecordingLine(fd, toFile);
  put(fd, "\nbacktrace:\n");
  void* frames[64];
  const int depth = backtrace(frames, 64);
  backtrace_symbols_fd(frames, depth, fd);
  put(fd, "\nlast log lines:\n");
  if (state.recent) state.recent->writeTo(fd);
  if (!toFile) return;
  ::close(fd);
  const int marker = ::open(state.markerPath.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (marker < 0) return;
  put(marker, state.reportPath.data());
  ::close(marker);
  put(STDERR_FILENO, "squadgun crashed; report: ");
  put(STDERR_FILENO, state.reportPath.data());
  put(STDERR_FILENO, "\n");
}

void endWith(int sig) {
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  sigaction(sig, &plain, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, sig);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(sig);
  _exit(128 + sig);
}

void onFatalSignal(int sig) {
  if (!reporting) {
    reporting = 1;
    writeReport("signal", signalName(sig));
  }
  endWith(sig);
}

void onTerminate() {
  if (!reporting) {
    reporting = 1;
    const char* what = "(not a std::exception)";
    if (std::exception_ptr current = std::current_exception()) {
      try {
        std::rethrow_exception(current);
      } catch (const std::exception& e) {
        std::strncpy(state.exceptionText.data(), e.what(), state.exceptionText.size() - 1);
        what = state.exceptionText.data();
      } catch (...) {
      }
      writeReport("uncaught exception", what);
    } else {
      writeReport("std::terminate", "called without an exception");
    }
  }
  endWith(SIGABRT);
}

std::string utcStamp(std::time_t t, const char* format) {
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[64];
  std::strftime(text, sizeof text, format, &tm);
  return text;
}

// The crash files with that extension (".txt" reports, ".replay" recordings), newest first.
std::vector<fs::path> crashFilesNewestFirst(const fs::path& dir, std::string_view extension) {
  std::vector<fs::path> reports;
  std::error_code error;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.rfind("crash-", 0) == 0 && it->path().extension() == extension) reports.push_back(it->path());
  }
  // Names start with the UTC time, so the byte order is the age order.
  std::sort(reports.begin(), reports.end(), [](const fs::path& a, const fs::path& b) { return a.filename() > b.filename(); });
  return reports;
}

}  // namespace

void installCrashReporter(const fs::path& dir, std::string_view build, const RecentLines& recent) {
  const std::time_t now = std::time(nullptr);
  std::error_code error;
  const bool usable = !dir.empty() && fs::is_directory(dir, error);
  copyInto(state.reportPath,
           usable ? (dir / ("crash-" + utcStamp(now, "%Y%m%d-%H%M%S") + "-" + std::to_string(getpid()) + ".txt")).string() : "");
  copyInto(state.markerPath, usable ? (dir / kMarkerName).string() : "");
  fs::path copy(state.reportPath.data());
  copyInto(state.recordingCopyPath, usable ? copy.replace_extension(".replay").string() : "");
  const std::string header =
      "build: squadgun " + std::string(build) + "\nstarted: " + utcStamp(now, "%Y-%m-%d %H:%M:%S UTC") + "\n";
  std::snprintf(state.header.data(), state.header.size(), "%s", header.c_str());
  state.recent = &recent;

  void* warmUp[1];
  backtrace(warmUp, 1);

  stack_t stack{};
  stack.ss_sp = alternateStack.data();
  stack.ss_size = alternateStack.size();
  sigaltstack(&stack, nullptr);  // so a stack overflow can still be reported
  struct sigaction action {};
  action.sa_handler = onFatalSignal;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int sig : kFatalSignals) sigaction(sig, &action, nullptr);
  std::set_terminate(onTerminate);
}

void setCrashRecording(const fs::path& recording) { copyInto(state.recordingPath, recording.string()); }

std::string takePreviousCrashNotice(const fs::path& dir) {
  if (dir.empty()) return {};
  std::error_code error;
  const fs::path marker = dir / kMarkerName;
  std::string report;
  if (std::ifstream in(marker); in) std::getline(in, report);
  fs::remove(marker, error);
  for (const char* extension : {".txt", ".replay"}) {
    const std::vector<fs::path> files = crashFilesNewestFirst(dir, extension);
    for (std::size_t i = kKeptCrashReports; i < files.size(); ++i) fs::remove(files[i], error);
  }
  if (report.empty()) return {};
  return "[Crash] The previous start crashed; its report is " + report;
}

}  // namespace engine
