#include "platform/diagnostics/diagnostics.h"

#include <spdlog/sinks/sink.h>
#include <spdlog/spdlog.h>

#include "platform/diagnostics/crash_reporter.h"
#include "platform/diagnostics/log_files.h"
#include "platform/diagnostics/recent_lines.h"

namespace engine {

namespace {

constexpr const char* kFilePattern = "[%Y-%m-%d %H:%M:%S.%e] %l: %v";

}  // namespace

void startDiagnostics(const std::filesystem::path& dir, std::string_view build) {
  static RecentLines recent;  // read by the crash handler until the process ends
  auto logger = spdlog::default_logger();
  auto recentSink = recent.sink();
  recentSink->set_pattern(kFilePattern);
  logger->sinks().push_back(recentSink);

  std::string problem;
  const auto logFile = rotateStartLogs(dir, problem);
  auto fileSink = logFile ? makeBoundedFileSink(*logFile, kMaxLogBytes) : nullptr;
  if (fileSink) {
    fileSink->set_pattern(kFilePattern);
    logger->sinks().push_back(fileSink);
  } else if (logFile) {
    problem = "cannot write " + logFile->string();
  }
  installCrashReporter(fileSink ? dir : std::filesystem::path(), build, recent);
  if (!fileSink) {
    spdlog::warn("[Log] No log files this start ({}); crash reports go to standard error", problem);
    return;
  }
  // The file's own first line; the console stays quiet, so a data error at start-up remains the one
  // line a player sees.
  spdlog::logger("diagnostics", fileSink).info("[Log] squadgun {}; this start's log is {}", build, logFile->string());
  if (const std::string notice = takePreviousCrashNotice(dir); !notice.empty()) spdlog::warn("{}", notice);
}

}  // namespace engine
