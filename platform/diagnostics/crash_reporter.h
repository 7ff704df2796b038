#pragma once
// The crash reporter: on a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) or an uncaught
// exception it writes a short report into the state folder — the build, the cause, a backtrace,
// the last log lines and the recording of this start, copied beside the report as
// "crash-<...>.replay" — and notes where, so the next start can say so in one line. Then the
// process ends as it would have (the same signal, so shells and tests still see the crash).
//
// One per process: signal handlers are the process's. The report's name is fixed when the
// reporter is installed ("crash-<start time UTC>-<pid>.txt"), so the handler only opens, writes
// and closes files. Without a usable folder the report goes to standard error. In address-
// sanitizer builds the sanitizer keeps SIGSEGV, SIGBUS and SIGFPE.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class RecentLines;

inline constexpr int kKeptCrashReports = 3;

// Installs the handlers; build names the build in the report. recent must outlive the process.
void installCrashReporter(const std::filesystem::path& dir, std::string_view build, const RecentLines& recent);

// The recording this start writes (flushed frame by frame): a crash copies it beside the report,
// or names it when the report goes to standard error. Call after installCrashReporter.
void setCrashRecording(const std::filesystem::path& recording);

// The one line about a report the previous start left ("" when it left none), which is then
// forgotten; also drops all but the newest kKeptCrashReports reports and their recordings.
std::string takePreviousCrashNotice(const std::filesystem::path& dir);

}  // namespace engine
