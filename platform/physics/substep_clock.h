#pragma once
// Turns frame times into a whole number of fixed physics sub-steps. Time left over carries into the
// next frame; a frame longer than the cap allows is cut to the cap and its backlog dropped, so a hitch
// slows the world down instead of moving anything further per sub-step.

namespace engine {

class SubstepClock {
 public:
  SubstepClock(double fixedStep, int maxSubSteps);

  // Sub-steps to run for a frame of `dt` seconds: 0 for zero, negative or NaN, at most the cap.
  int advance(float dt);

  double fixedStep() const { return m_fixedStep; }
  int maxSubSteps() const { return m_maxSubSteps; }

 private:
  double m_fixedStep;
  int m_maxSubSteps;
  double m_pending = 0.0;
};

}  // namespace engine
