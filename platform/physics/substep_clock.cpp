#include "platform/physics/substep_clock.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <spdlog/spdlog.h>

namespace engine {

// Frame times that sit a rounding error below a whole number of sub-steps still count as that number.
static constexpr double kRoundingSlack = 1e-7;

SubstepClock::SubstepClock(double fixedStep, int maxSubSteps)
    : m_fixedStep(fixedStep), m_maxSubSteps(maxSubSteps) {
  assert(fixedStep > 0.0 && maxSubSteps > 0 && "a sub-step clock needs a positive step and cap");
}

int SubstepClock::advance(float dt) {
  if (std::isnan(dt)) {
    spdlog::warn("[PhysicsWorld] Frame time is not a number; the world stays still this frame");
    return 0;
  }
  if (dt <= 0.0f) return 0;
  const double budget = m_fixedStep * m_maxSubSteps;
  m_pending = std::min(m_pending + std::min(double(dt), budget), budget + m_fixedStep);
  const int steps = std::min(int(std::floor((m_pending + kRoundingSlack) / m_fixedStep)), m_maxSubSteps);
  m_pending = steps == m_maxSubSteps ? 0.0 : std::max(0.0, m_pending - steps * m_fixedStep);
  return steps;
}

}  // namespace engine
