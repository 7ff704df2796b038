#pragma once
// The sideways direction the player asks for without a pointer: the arrow keys or A/D held, or a
// gamepad's left stick. -1 is full left, +1 full right (screen directions).
#include "platform/input/key_latch.h"

namespace engine {

// Stick positions nearer the centre than this read as centred: a worn stick at rest drifts.
inline constexpr float kStickDeadZone = 0.2f;

// Held keys give full deflection (left and right together cancel); the stick past its dead zone is
// rescaled to the whole range. The larger of the two wins, so a stick at rest never mutes the keys.
float steerAxis(const KeyLatch& keys, float stickX);

}  // namespace engine
