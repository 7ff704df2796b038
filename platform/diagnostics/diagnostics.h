#pragma once
// The game's diagnostics for one start, in the state folder (state_dir.h): this start's log file
// beside the last ones (log_files.h) and the crash reporter (crash_reporter.h), and one line about
// the report of a previous crash. A folder that is missing and cannot be made, or is read-only,
// costs the files only: one warning, and the game goes on with the console log.
#include <filesystem>
#include <string_view>

namespace engine {

// Call once, after installLogging(). build names the build in crash reports.
void startDiagnostics(const std::filesystem::path& dir, std::string_view build);

}  // namespace engine
