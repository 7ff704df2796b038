/*
 * Keeps formatted log lines in a ring of fixed slots: the sink formats each message and hands the
 * bytes to add(), and writeTo() replays the slots to a file descriptor.
 */
#include "platform/diagnostics/recent_lines.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include <spdlog/sinks/base_sink.h>

namespace engine {

namespace {

class RecentLinesSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  explicit RecentLinesSink(RecentLines& lines) : lines_(lines) {}

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    spdlog::memory_buf_t line;
    formatter_->format(msg, line);
    lines_.add(line.data(), line.size());
  }
  void flush_() override {}

 private:
  RecentLines& lines_;
};

}  // namespace

void RecentLines::add(const char* text, std::size_t length) {
  while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) --length;
  Line& line = lines_[next_.load() % kLines];
  // Leaves one byte for the newline: a 300-byte line is cut to 255 and stored as 256.
  line.length = std::min(length, kLineBytes - 1);
  std::memcpy(line.text.data(), text, line.length);
  line.text[line.length] = '\n';
  ++line.length;
  // Advanced last, so a line is counted only once its slot is filled.
  next_.fetch_add(1);
}

void RecentLines::writeTo(int fd) const {
  const std::size_t added = next_.load();
  const std::size_t count = std::min(added, kLines);
  // After 23 lines this runs from 3 to 22: slots 3 to 19, then 0 to 2.
  for (std::size_t i = added - count; i < added; ++i) {
    const Line& line = lines_[i % kLines];
    if (::write(fd, line.text.data(), line.length) < 0) return;
  }
}

std::shared_ptr<spdlog::sinks::sink> RecentLines::sink() { return std::make_shared<RecentLinesSink>(*this); }

}  // namespace engine
