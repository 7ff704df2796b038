/*
 * Gives the animator's current state, or an empty string without an animator.
 */
#include "tests/game/obstacles/anim_probe.h"

#include "platform/anim/animator.h"

namespace obstacles_test {

std::string CurrentStateOf(const engine::Ref<engine::Animator>& animator) { return animator ? animator->CurrentState() : ""; }

}  // namespace obstacles_test
