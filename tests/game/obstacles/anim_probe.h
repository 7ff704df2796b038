#pragma once
// The state an animator plays, read in a unit of its own: the animation and physics headers both
// declare an engine::Motion and cannot meet in one file.
#include <string>

#include "platform/core/ref.h"

namespace engine {
class Animator;
}

namespace obstacles_test {

std::string CurrentStateOf(const engine::Ref<engine::Animator>& animator);

}  // namespace obstacles_test
