#pragma once
// FigureRig: the part transforms of one figure instance, found by name anywhere under the
// figure's root, with the rest placement each had when bound. A missing part is not animated.
// Pose offsets are scaled by how much taller the figure stands than its motions were made for.
//
// The rig is told the pose every frame but writes the parts only when one of them is read or
// written (the draw, a query, a copy): until then each part owes its placement to the rig
// (platform/core/deferred_placement.h). What is written is what posing every frame would have left.
#include <array>

#include "platform/anim/pose_sample.h"
#include "platform/anim/rig_placements.h"
#include "platform/core/deferred_placement.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace engine {

class FigureRig final : public DeferredPlacement {
 public:
  FigureRig() = default;
  FigureRig(const FigureRig&) = delete;
  FigureRig& operator=(const FigureRig&) = delete;
  // Parts still owed a pose keep the placement they have.
  ~FigureRig();

  void bind(const Transform& root, const Figure& figure);
  // From now on the parts owe the pose of `sample` (of a figure of `style`, which outlives the rig).
  void pose(const PoseSample& sample, const MotionStyle& style);
  // Writes the owed pose into the parts, if one is owed.
  void settle() override;
  std::size_t boundCount() const;

 private:
  std::array<Ref<Transform>, kMaxFigureParts> parts_;
  RigRest rest_;
  PoseSample owed_;
  const MotionStyle* style_ = nullptr;
  bool owing_ = false;
};

}  // namespace engine
