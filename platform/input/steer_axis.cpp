/*
 * Merges held keys and a stick position into one steering value.
 */
#include "platform/input/steer_axis.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float stickAxis(float x) {
  if (!std::isfinite(x)) return 0.0f;
  const float magnitude = std::min(std::abs(x), 1.0f);
  if (magnitude <= kStickDeadZone) return 0.0f;
  // Rises from zero at the dead zone's edge, without a jump: -0.6 gives (0.6 - 0.2) / 0.8 = 0.5,
  // then the sign makes it -0.5.
  return std::copysign((magnitude - kStickDeadZone) / (1.0f - kStickDeadZone), x);
}

}  // namespace

float steerAxis(const KeyLatch& keys, float stickX) {
  const bool left = keys.held("Left") || keys.held("A");
  const bool right = keys.held("Right") || keys.held("D");
  const float fromKeys = float(right) - float(left);
  const float fromStick = stickAxis(stickX);
  // On a tie the keys win.
  return std::abs(fromStick) > std::abs(fromKeys) ? fromStick : fromKeys;
}

}  // namespace engine
