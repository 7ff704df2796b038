#pragma once
// FigureRig: the part transforms of one figure instance, found by name anywhere under the
// figure's root, with the rest placement each had when bound. A missing part is not animated.
// Pose offsets are scaled by how much taller the figure stands than its motions were made for.
#include <array>

#include "platform/anim/figure.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace engine {

class FigureRig {
 public:
  void bind(const Transform& root, const Figure& figure);
  // Places every bound part at its rest placement moved by the pose of its slot.
  void apply(const FigurePose& pose) const;
  std::size_t boundCount() const;

 private:
  struct Bone {
    Ref<Transform> transform;
    glm::vec3 restPosition{0.0f};
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  std::array<Bone, kMaxFigureParts> bones_;
  float offsetScale_ = 1.0f;
};

}  // namespace engine
