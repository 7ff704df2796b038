#pragma once
// Small shaping helpers shared by the procedural motions.
#include <algorithm>
#include <cmath>

namespace engine::motion {

inline constexpr float kTwoPi = 6.28318530718f;

// Progress of `time` through [start, start + length], clamped to [0, 1].
inline float progress(float time, float start, float length) { return std::clamp((time - start) / length, 0.0f, 1.0f); }
inline float smooth(float t) { return t * t * (3.0f - 2.0f * t); }
inline float easeIn(float t) { return t * t; }
inline float easeOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
// Overshoots a little past 1 before settling exactly on 1.
inline float overshoot(float t) {
  constexpr float c1 = 1.2f, c3 = c1 + 1.0f;
  const float u = t - 1.0f;
  return 1.0f + c3 * u * u * u + c1 * u * u;
}
// A sine cycle of `hz` per second at `time`.
inline float wave(float time, float hz, float phase = 0.0f) { return std::sin(kTwoPi * hz * time + phase); }

}  // namespace engine::motion
