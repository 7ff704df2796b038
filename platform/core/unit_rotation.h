#pragma once
// UnitRotation: a rotation normalised once, as a transform normalises what it is given, so that
// it can be stored again (in many transforms) as it is.
#include <glm/gtc/quaternion.hpp>

namespace engine {

class UnitRotation {
 public:
  UnitRotation() = default;  // no turn
  explicit UnitRotation(glm::quat q) : q_(glm::normalize(q)) {}
  glm::quat value() const { return q_; }

 private:
  glm::quat q_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
