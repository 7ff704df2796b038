#pragma once
// The shapes that tweens follow, as plain functions of eased progress: quaternion slerp (the
// shortest way), the jump arc and the shake path. Kept apart from the engine so they can be tested
// and reused on their own.
#include <cstdint>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// Shake settings shared by position, rotation and scale shakes.
struct ShakeOptions {
  glm::vec3 strength{1.0f};  // largest offset per axis (units of the property: metres, degrees, scale)
  int vibrato = 10;          // direction changes per second
  float randomness = 90.0f;  // 0: a clean back-and-forth; up to 180: ever more irregular, in degrees
  bool fadeOut = true;       // the offsets shrink to nothing by the end
};

namespace shapes {

// Spherical interpolation between two unit quaternions packed as vec4(x, y, z, w), the short way
// round. `t` may leave [0, 1] (overshooting eases): the turn then carries on along the same arc.
glm::vec4 slerp(const glm::vec4& from, const glm::vec4& to, float t);

// Jump: straight from `from` to `to` while hopping `jumps` times along +y, each hop a parabola
// whose top is `power` above the straight line. The arc uses progress clamped to [0, 1]; the
// straight part follows the eased progress as given (so an in-back jump winds up backwards).
glm::vec3 jump(const glm::vec3& from, const glm::vec3& to, float power, int jumps, float t);

// Number of waypoints of a shake of `duration` seconds (at least 2).
int shakeSteps(float duration, int vibrato);

// Shake offset at progress t (clamped to [0, 1]): a path through `steps` - 1 random waypoints and
// back to zero, at even time steps. Waypoint k alternates its side on every axis; `randomness`
// varies its size; with fade-out waypoint k has (steps - k) / steps of the strength. Zero at both
// ends, so a shake always ends where it began. Deterministic for a given seed.
glm::vec3 shakeOffset(const ShakeOptions& options, int steps, std::uint32_t seed, float t);

}  // namespace shapes
}  // namespace engine
