/*
 * Redraws one terminal line from a count of finished levels. The rate and the time left rest on
 * the average over the whole time since the constructor, on a steady clock. A null out_ makes
 * update and finish do nothing.
 */
#include "app/squadgun/simulate/progress_bar.h"

#include <unistd.h>

#include <string>

#include "app/squadgun/simulate/counted.h"

namespace squadgun {

namespace {

constexpr int kWidth = 30;
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);

std::string clockText(double seconds) {
  const long s = long(seconds + 0.5);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
  return text;
}

}  // namespace

ProgressBar::ProgressBar(std::FILE* out)
    : out_(out && isatty(fileno(out)) ? out : nullptr), start_(std::chrono::steady_clock::now()), lastDraw_() {}

void ProgressBar::update(int done, int total) {
  if (!out_ || total <= 0) return;
  const auto now = std::chrono::steady_clock::now();
  // The first draw and the last one, with done equal to total, skip the time limit, so the line
  // ends on the full count.
  if (done < total && drawn_ && now - lastDraw_ < kRedrawEvery) return;
  lastDraw_ = now;
  const double elapsed = std::chrono::duration<double>(now - start_).count();
  const double rate = elapsed > 0 ? done / elapsed : 0.0;
  // Rounds down: 15 of 60 gives 7 marks. done must stay between 0 and total, as both string
  // lengths come from it.
  const int filled = int(double(kWidth) * done / total);
  const std::string bar = std::string(filled, '#') + std::string(kWidth - filled, '-');
  const std::string left = rate > 0 ? clockText((total - done) / rate) : "--:--";
  std::fprintf(out_, "\r[%s] %d/%s  %.1f levels/s  %s left ", bar.c_str(), done, counted(total, "level").c_str(), rate,
               left.c_str());
  std::fflush(out_);
  drawn_ = true;
}

void ProgressBar::finish() {
  if (out_ && drawn_) std::fputc('\n', out_);
  drawn_ = false;
}

}  // namespace squadgun
