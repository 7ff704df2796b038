#pragma once
// The "hh:mm:ss" text of a countdown: two-digit hours (days not shown), minutes and seconds of the
// whole seconds left. Time already past shows as 00:00:00, never as a negative count.
#include <string>

namespace game {

std::string CountdownText(double secondsLeft);

}  // namespace game
