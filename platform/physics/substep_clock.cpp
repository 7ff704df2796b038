#include "platform/physics/substep_clock.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <spdlog/spdlog.h>

namespace engine {

// Frame times that sit a rounding error below a whole number of sub-steps still count as that number.
static constexpr double kRoundingSlack = 1e-7;

SubstepClock::SubstepClock(double fixedStep, int maxSubSteps)
    : fixedStep_(fixedStep), maxSubSteps_(maxSubSteps) {
  assert(fixedStep > 0.0 && maxSubSteps > 0 && "a sub-step clock needs a positive step and cap");
}

int SubstepClock::advance(float dt) {
  if (std::isnan(dt)) {
    spdlog::warn("[PhysicsWorld] Frame time is not a number; the world stays still this frame");
    return 0;
  }
  if (dt <= 0.0f) return 0;
  const double budget = fixedStep_ * maxSubSteps_;
  pending_ = std::min(pending_ + std::min(double(dt), budget), budget + fixedStep_);
  const int steps = std::min(int(std::floor((pending_ + kRoundingSlack) / fixedStep_)), maxSubSteps_);
  pending_ = steps == maxSubSteps_ ? 0.0 : std::max(0.0, pending_ - steps * fixedStep_);
  return steps;
}

}  // namespace engine
