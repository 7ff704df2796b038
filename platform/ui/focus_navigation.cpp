/*
 * Chooses the button an arrow key moves to by scoring every candidate from the current one, lowest
 * score first.
 */
#include "platform/ui/focus_navigation.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace engine {

std::optional<std::size_t> nextFocus(const std::vector<glm::vec2>& centres, std::optional<std::size_t> current,
                                     glm::vec2 direction) {
  if (centres.empty()) return std::nullopt;
  if (!current || *current >= centres.size()) return 0;
  const glm::vec2 from = centres[*current];
  std::optional<std::size_t> best;
  float bestScore = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < centres.size(); ++i) {
    const glm::vec2 offset = centres[i] - from;
    const float along = glm::dot(offset, direction);
    // Leaves out candidates behind, level with or barely ahead of the current one.
    if (i == *current || along <= 0.5f) continue;
    const float across = std::abs(offset.x * direction.y - offset.y * direction.x);
    // Sideways offset costs double: 100 straight ahead scores 100 and beats 60 ahead with 30
    // aside, which scores 120. On a tie the earlier candidate stays.
    const float score = along + 2.0f * across;
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best ? best : current;
}

}  // namespace engine
