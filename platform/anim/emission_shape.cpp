/*
 * Draws random directions and points for particles. Both samplers build on sampleCap: a cone is a
 * cap around +Y, and the full sphere is the cap that reaches down to a cosine of -1.
 */
#include "platform/anim/emission_shape.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/core/random.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// A unit vector whose angle to +Y has a cosine in [minCos, 1], spread evenly over that cap.
glm::vec3 sampleCap(Random& random, float minCos) {
  // Equal steps in the cosine cover equal areas of a sphere; drawing the angle evenly would crowd
  // directions around +Y.
  const float cosTheta = random.range(minCos, 1.0f);
  // Rounding could push the difference just below zero, and its square root would be NaN.
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = random.range(0.0f, kTwoPi);
  return {sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
}

}  // namespace

std::optional<EmissionShape> parseEmissionShape(std::string_view name) {
  if (name == "cone") return EmissionShape::Cone;
  if (name == "sphere") return EmissionShape::Sphere;
  return std::nullopt;
}

glm::vec3 sampleDirection(Random& random, EmissionShape shape, float coneAngle) {
  if (shape == EmissionShape::Sphere) return sampleCap(random, -1.0f);
  // A half angle of 0 gives +Y alone, 90 the upper hemisphere and 180 the whole sphere.
  return sampleCap(random, std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f))));
}

glm::vec3 samplePointInBall(Random& random, float radius) {
  if (radius <= 0.0f) return glm::vec3(0.0f);
  // Volume grows with the cube of the radius, so the cube root keeps points from bunching at the
  // centre: a draw of 0.125 lands at half the radius.
  return sampleCap(random, -1.0f) * radius * std::cbrt(random.value());
}

}  // namespace engine
