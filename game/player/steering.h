#pragma once
// The squad's sideways steering: it follows the pointer's horizontal movement since the previous
// frame, with no target and no easing; or the keys' and stick's axis at a fixed speed.
//
// A drag is measured in units of a 1080-wide reference canvas and taken at the reference frame
// time of 1/60 s, so the same drag across the screen moves the squad the same distance at every
// refresh rate and window size: exactly as far as a 1080-wide window at 60 frames a second did
// when the frame's pixels were scaled by the smoothed frame time.
#include <algorithm>

namespace game {

inline constexpr float kSteerReferenceWidth = 1080.0f;        // canvas units across the screen
inline constexpr float kSteerReferenceFrameTime = 1.0f / 60.0f;  // seconds

// x + dragPixels × (kSteerReferenceWidth / screenWidth) × kSteerReferenceFrameTime × swipeSpeed,
// kept within −xPosRange … +xPosRange. A screen without width (not laid out yet) does not steer.
inline float SteeredX(float x, float dragPixels, float screenWidth, float swipeSpeed, float xPosRange) {
  if (!(screenWidth > 0.0f)) return std::clamp(x, -xPosRange, xPosRange);
  const float dragCanvas = dragPixels * (kSteerReferenceWidth / screenWidth);
  return std::clamp(x + dragCanvas * kSteerReferenceFrameTime * swipeSpeed, -xPosRange, xPosRange);
}

// Steering with the keys or a stick: full deflection moves this many road units a second, what a
// steady drag of about 8 reference-canvas units a frame at 60 frames a second does at the default
// swipe speed.
inline constexpr float kAxisSteerSpeed = 10.0f;

// x + axis × kAxisSteerSpeed × deltaTime, kept within −xPosRange … +xPosRange (axis −1 … 1).
inline float AxisSteeredX(float x, float axis, float deltaTime, float xPosRange) {
  return std::clamp(x + axis * kAxisSteerSpeed * deltaTime, -xPosRange, xPosRange);
}

}  // namespace game
