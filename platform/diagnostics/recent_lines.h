#pragma once
// RecentLines: the last few log lines, kept in fixed memory so a crash handler can write them out
// without allocating (writeTo uses nothing but write(2)). Lines longer than kLineBytes are cut.
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>

namespace spdlog::sinks {
class sink;
}

namespace engine {

class RecentLines {
 public:
  static constexpr std::size_t kLines = 20;
  static constexpr std::size_t kLineBytes = 256;

  void add(const char* text, std::size_t length);
  // Oldest first, each ending in a newline. Async-signal-safe.
  void writeTo(int fd) const;

  // A log sink that feeds this (formatted like the log file).
  std::shared_ptr<spdlog::sinks::sink> sink();

 private:
  struct Line {
    std::array<char, kLineBytes> text{};
    std::size_t length = 0;
  };
  std::array<Line, kLines> lines_{};
  std::atomic<std::size_t> next_{0};  // lines added so far
};

}  // namespace engine
