/*
 * Poses the chest's parts as functions of time alone, with no state kept between calls. closed
 * writes nothing because parts start at rest.
 */
#include "platform/anim/chest_motions.h"

#include "platform/anim/motion_math.h"

namespace engine::chest {

using namespace motion;

void closed(float, const MotionStyle&, FigurePose&) {}

void open(float time, const MotionStyle& style, FigurePose& pose) {
  // Half a sine wave lifts and lands the box; the lid gets the same offset so the two stay
  // together.
  const float hop = 0.08f * style.bounce * std::sin(3.14159265f * progress(time, 0.0f, 0.25f));
  pose[Base] = partPose({0.0f, hop, 0.0f}, 0, 0, 0);
  pose[Lid] = partPose({0.0f, hop, 0.0f}, -110.0f * style.swing * overshoot(progress(time, 0.0f, 0.5f)), 0, 0);
  pose[Glow] = partPose({0.0f, 0.5f * easeOut(progress(time, 0.1f, kOpenDuration - 0.1f)), 0.0f}, 0, 0, 0);
}

}  // namespace engine::chest
