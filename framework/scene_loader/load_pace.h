#pragma once
// LoadPace: the smoothed progress of an asynchronous scene load. The progress advances in 25 equal
// steps; the time between steps follows an estimate of the load time that grows by a factor 1.1
// per step while the engine has not reached half of its progress and shrinks by 1.1 once it is past
// half, within [0.2 s, 3 s]. Plain values, so that fast and slow loads can be played out exactly.
namespace Quorvane {

struct LoadPace {
  static constexpr float apprLoadTimeMin = 0.2f;
  static constexpr float apprLoadTimeMax = 3.0f;
  static constexpr int steps = 25;
  static constexpr float iStep = 1.0f / steps;
  // The engine reports a load held back from activation as at most this far.
  static constexpr float heldBackProgress = 0.9f;

  explicit LoadPace(double startTime) : lastTime(startTime) {}

  // The stepping is over once the smoothed progress is (nearly) full and the engine holds the scene.
  bool finished(float engineProgress) const { return loadProgress >= 0.99f && engineProgress >= heldBackProgress; }
  // One step at engine time `now`; returns the wait in seconds before the next step.
  float step(double now, float engineProgress);

  float apprLoadTime = 0.25f;
  float loadTime = 0;
  double lastTime;
  float loadProgress = 0;
};

}  // namespace Quorvane
