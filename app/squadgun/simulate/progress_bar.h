#pragma once
// The simulation's progress on a terminal: one line redrawn in place with the share done, the rate
// and the time left. On anything but a terminal it stays quiet.
#include <chrono>
#include <cstdio>

namespace squadgun {

class ProgressBar {
 public:
  // Draws on `out` only when it is a terminal.
  explicit ProgressBar(std::FILE* out);
  // `done` of `total` levels; redrawn at most ten times a second, and always at the end.
  void update(int done, int total);
  // Ends the line, when one was drawn.
  void finish();

 private:
  std::FILE* out_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point start_, lastDraw_;
};

}  // namespace squadgun
