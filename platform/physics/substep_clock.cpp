#include "platform/physics/substep_clock.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <spdlog/spdlog.h>

namespace engine {

// The share of a step by which a frame may fall short of a whole number of steps and still run it.
static constexpr double kStepSlack = 0.1;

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
  const int steps = std::clamp(int(std::floor(pending_ / fixedStep_ + kStepSlack)), 0, maxSubSteps_);
  pending_ = steps == maxSubSteps_ ? 0.0 : pending_ - steps * fixedStep_;
  return steps;
}

}  // namespace engine
