/*
 * Turns eased progress into a value: a quaternion blend, a hopping line and a piecewise-linear
 * shake. Nothing is stored between calls, so a shake path is worked out again from its seed each
 * time, and the caller must pass the same options, step count and seed for the whole shake.
 */
#include "platform/tween/shapes.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine::shapes {
namespace {

// A float in [-1, 1] from a seed and two small indices (splitmix64 finaliser).
float hashSigned(std::uint32_t seed, std::uint32_t k, std::uint32_t axis) {
  std::uint64_t z = (std::uint64_t(seed) << 32) ^ (std::uint64_t(k) * 0x9E3779B97F4A7C15ull) ^ (axis + 1) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return float(z >> 40) / float(1u << 23) - 1.0f;
}

glm::vec3 waypoint(const ShakeOptions& o, int steps, std::uint32_t seed, int k) {
  if (k <= 0 || k >= steps) return glm::vec3(0.0f);
  const float amplitude = o.fadeOut ? float(steps - k) / float(steps) : 1.0f;
  const float alternate = (k % 2 == 0) ? -1.0f : 1.0f;
  const float spread = glm::radians(std::clamp(o.randomness, 0.0f, 180.0f));
  glm::vec3 w;
  for (int a = 0; a < 3; ++a) {
    // Index 0 fixes each axis's side for the whole shake and is never used for a waypoint's size.
    // Randomness up to 90 only shrinks the offset; above 90 the cosine can turn negative and flip
    // the side.
    const float side = hashSigned(seed, 0, a) < 0.0f ? -1.0f : 1.0f;
    w[a] = o.strength[a] * amplitude * alternate * side * std::cos(spread * hashSigned(seed, k, a));
  }
  return w;
}

}  // namespace

glm::vec4 slerp(const glm::vec4& from, const glm::vec4& toIn, float t) {
  if (t == 0.0f) return from;
  if (t == 1.0f) return toIn;
  glm::vec4 to = toIn;
  float cosAngle = glm::dot(from, to);
  if (cosAngle < 0.0f) {
    to = -to;
    cosAngle = -cosAngle;
  }
  glm::vec4 r;
  // Nearly parallel inputs would divide by a sine close to zero, so they are blended linearly and
  // normalised below.
  if (cosAngle > 0.9995f) {
    r = from + (to - from) * t;
  } else {
    const float angle = std::acos(std::min(cosAngle, 1.0f));
    const float s = std::sin(angle);
    r = from * (std::sin((1.0f - t) * angle) / s) + to * (std::sin(t * angle) / s);
  }
  const float len = glm::length(r);
  return len > 0.0f ? r / len : from;
}

glm::vec3 jump(const glm::vec3& from, const glm::vec3& to, float power, int jumps, float t) {
  glm::vec3 p = from * (1.0f - t) + to * t;  // exact at both ends
  const int n = std::max(jumps, 1);
  const float s = std::clamp(t, 0.0f, 1.0f) * float(n);
  // With 2 jumps and t = 0.25, s is 0.5 and u is 0.5, so the next line adds exactly the full
  // power.
  const float u = s - std::floor(s);  // progress within the current hop; 0 at every landing
  p.y += power * 4.0f * u * (1.0f - u);
  return p;
}

int shakeSteps(float duration, int vibrato) { return std::max(2, int(float(std::max(vibrato, 0)) * duration)); }

glm::vec3 shakeOffset(const ShakeOptions& options, int steps, std::uint32_t seed, float t) {
  const float x = std::clamp(t, 0.0f, 1.0f) * float(steps);
  // At t = 1, x equals steps; capping k makes f equal 1, which lands on the closing zero waypoint.
  const int k = std::min(int(x), steps - 1);
  const float f = x - float(k);
  const glm::vec3 a = waypoint(options, steps, seed, k);
  const glm::vec3 b = waypoint(options, steps, seed, k + 1);
  return a + (b - a) * f;
}

}  // namespace engine::shapes
