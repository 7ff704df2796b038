#pragma once
// The squad's sideways steering: it follows the pointer's horizontal movement since the previous
// frame, in screen pixels scaled by the smoothed frame time, with no target and no easing.
#include <algorithm>

namespace game {

// x + dragPixels × smoothDeltaTime × swipeSpeed, kept within −xPosRange … +xPosRange.
inline float SteeredX(float x, float dragPixels, float smoothDeltaTime, float swipeSpeed, float xPosRange) {
  return std::clamp(x + dragPixels * smoothDeltaTime * swipeSpeed, -xPosRange, xPosRange);
}

}  // namespace game
