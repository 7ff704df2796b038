#pragma once
// Where new particles head: inside a cone around the emitter's up axis (+Y), or every way.
#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

namespace engine {

class Random;

enum class EmissionShape { Cone, Sphere };

// Reads "cone" or "sphere"; anything else reads as nothing.
std::optional<EmissionShape> parseEmissionShape(std::string_view name);
// A unit direction in the emitter's own axes; `coneAngle` is the half angle in degrees.
glm::vec3 sampleDirection(Random& random, EmissionShape shape, float coneAngle);
// A point spread evenly through the ball of `radius` around the origin.
glm::vec3 samplePointInBall(Random& random, float radius);

}  // namespace engine
