/*
 * Reads the shared UI pace on each call, so a change counts from the next one.
 */
#include "framework/ui_animation/ui_motion.h"

#include "platform/core/world.h"

namespace Quorvane {

float uiMotionSpeed(const engine::World& world) {
  const UiMotion* motion = world.service<UiMotion>();
  return motion && motion->speed > 0.0f ? motion->speed : 1.0f;
}

}  // namespace Quorvane
