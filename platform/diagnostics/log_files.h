#pragma once
// The log files of the last starts: "squadgun.log" is this start's, "squadgun.1.log" the one
// before, "squadgun.2.log" the one before that. Each file stops growing at a fixed size, so the
// folder never holds more than kKeptStarts × kMaxLogBytes of logs.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace spdlog::sinks {
class sink;
}

namespace engine {

inline constexpr int kKeptStarts = 3;
inline constexpr std::uintmax_t kMaxLogBytes = 1u << 20;

// Makes dir if needed, shifts the older logs one place (dropping the oldest) and returns the path
// of this start's log; nothing, with the reason in `problem`, when dir cannot be used.
std::optional<std::filesystem::path> rotateStartLogs(const std::filesystem::path& dir, std::string& problem);

// A sink that appends to file until maxBytes are written, then writes one line saying so and stops.
// Null when the file cannot be opened.
std::shared_ptr<spdlog::sinks::sink> makeBoundedFileSink(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace engine
