#pragma once
// Walking the UI's buttons with the arrow keys or a D-pad: from the focused button to the nearest
// one in the direction pressed, nearer to the line of that direction counting more than distance.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// centres: the candidates' screen points (y down); current: the focused one, if any; direction:
// a unit step on screen ((0, -1) is up). Without a focus the first candidate is chosen; with no
// candidate in that direction the focus stays. None only when there are no candidates.
std::optional<std::size_t> nextFocus(const std::vector<glm::vec2>& centres, std::optional<std::size_t> current,
                                     glm::vec2 direction);

}  // namespace engine
