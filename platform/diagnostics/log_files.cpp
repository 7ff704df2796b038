/*
 * Moves the logs of earlier starts one place along, then opens the freed newest name behind an
 * spdlog sink with a byte budget. The rotation only renames files and returns a path; the new log
 * is created when the sink is made. So the rotation has to come first, or opening with "w" would
 * empty the previous start's log.
 */
#include "platform/diagnostics/log_files.h"

#include <cstdio>
#include <mutex>
#include <system_error>

#include <spdlog/sinks/base_sink.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

fs::path logPath(const fs::path& dir, int age) {
  return dir / (age == 0 ? std::string("squadgun.log") : "squadgun." + std::to_string(age) + ".log");
}

class BoundedFileSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  BoundedFileSink(std::FILE* file, std::uintmax_t maxBytes) : file_(file), left_(maxBytes) {}
  // The sink owns the FILE it was given and closes it when the last shared pointer to the sink
  // goes.
  ~BoundedFileSink() override { std::fclose(file_); }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    if (full_) return;
    spdlog::memory_buf_t line;
    formatter_->format(msg, line);
    // A line is written whole or not at all: with 10 bytes left, an 11-byte line brings the
    // closing notice instead, and a later 5-byte line is dropped too because full_ stays set.
    if (line.size() > left_) {
      std::fputs("[Log] This log is full; the rest of this start is not written\n", file_);
      std::fflush(file_);
      full_ = true;
      return;
    }
    left_ -= line.size();
    std::fwrite(line.data(), 1, line.size(), file_);
    // Flushed at once: after a crash the file must hold the last lines.
    std::fflush(file_);
  }
  void flush_() override { std::fflush(file_); }

 private:
  std::FILE* file_;
  std::uintmax_t left_;
  bool full_ = false;
};

}  // namespace

std::optional<fs::path> rotateStartLogs(const fs::path& dir, std::string& problem) {
  std::error_code error;
  if (dir.empty()) {
    problem = "no state folder (neither XDG_STATE_HOME nor HOME is set)";
    return std::nullopt;
  }
  fs::create_directories(dir, error);
  if (error || !fs::is_directory(dir)) {
    problem = "cannot make " + dir.string() + (error ? ": " + error.message() : "");
    return std::nullopt;
  }
  fs::remove(logPath(dir, kKeptStarts - 1), error);
  // Goes from the oldest down so that each rename lands on a vacated name: with three kept starts,
  // age 1 moves to 2, then 0 to 1.
  for (int age = kKeptStarts - 2; age >= 0; --age) {
    if (fs::exists(logPath(dir, age), error)) fs::rename(logPath(dir, age), logPath(dir, age + 1), error);
  }
  return logPath(dir, 0);
}

std::shared_ptr<spdlog::sinks::sink> makeBoundedFileSink(const fs::path& file, std::uintmax_t maxBytes) {
  std::FILE* f = std::fopen(file.c_str(), "w");
  if (!f) return nullptr;
  return std::make_shared<BoundedFileSink>(f, maxBytes);
}

}  // namespace engine
