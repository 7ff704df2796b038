#pragma once
// Turns frame times into a whole number of fixed physics sub-steps. Time left over carries into the
// next frame; a frame longer than the cap allows is cut to the cap and its backlog dropped, so a hitch
// slows the world down instead of moving anything further per sub-step. A frame that comes within a
// tenth of a step of a whole number of steps runs that number and owes the difference to the next:
// a displayed frame's measured time wobbles around the refresh interval, and without the slack the
// world would run no step in one frame and two in the next, which shows as stutter.

namespace engine {

class SubstepClock {
 public:
  SubstepClock(double fixedStep, int maxSubSteps);

  // Sub-steps to run for a frame of `dt` seconds: 0 for zero, negative or NaN, at most the cap.
  int advance(float dt);

  double fixedStep() const { return fixedStep_; }
  int maxSubSteps() const { return maxSubSteps_; }

 private:
  double fixedStep_;
  int maxSubSteps_;
  double pending_ = 0.0;
};

}  // namespace engine
