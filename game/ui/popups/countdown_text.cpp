/*
 * Cuts the seconds to a whole number and splits it; hours wrap at 24, so 90,061 seconds shows
 * 01:01:01.
 */
#include "game/ui/popups/countdown_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace game {

std::string CountdownText(double secondsLeft) {
  // Infinity and NaN are caught before the cast, which is undefined for them.
  const std::int64_t whole = secondsLeft > 0 && std::isfinite(secondsLeft) ? std::int64_t(secondsLeft) : 0;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(whole / 3600 % 24), int(whole / 60 % 60), int(whole % 60));
  return text;
}

}  // namespace game
