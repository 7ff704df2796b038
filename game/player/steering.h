#pragma once
// The squad's sideways steering: it follows the pointer's horizontal movement since the previous
// frame, in screen pixels scaled by the smoothed frame time, with no target and no easing; or the
// keys' and stick's axis at a fixed speed.
#include <algorithm>

namespace game {

// x + dragPixels × smoothDeltaTime × swipeSpeed, kept within −xPosRange … +xPosRange.
inline float SteeredX(float x, float dragPixels, float smoothDeltaTime, float swipeSpeed, float xPosRange) {
  return std::clamp(x + dragPixels * smoothDeltaTime * swipeSpeed, -xPosRange, xPosRange);
}

// Steering with the keys or a stick: full deflection moves this many road units a second, what a
// steady drag of about 8 pixels a frame does at the default swipe speed.
inline constexpr float kAxisSteerSpeed = 10.0f;

// x + axis × kAxisSteerSpeed × deltaTime, kept within −xPosRange … +xPosRange (axis −1 … 1).
inline float AxisSteeredX(float x, float axis, float deltaTime, float xPosRange) {
  return std::clamp(x + axis * kAxisSteerSpeed * deltaTime, -xPosRange, xPosRange);
}

}  // namespace game
