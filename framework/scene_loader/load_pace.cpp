/*
 * Turns elapsed time and engine progress into the next smoothed step and its wait.
 */
#include "framework/scene_loader/load_pace.h"

#include <algorithm>

namespace Quorvane {

float LoadPace::step(double now, float engineProgress) {
  loadTime += float(now - lastTime);
  lastTime = now;
  loadProgress = std::clamp(loadProgress + iStep, 0.0f, 1.0f);
  // From 0.125 s on, slow progress raises 0.25 s to 0.275 s, a 0.011 s wait.
  if (loadTime >= apprLoadTime * 0.5f) {
    if (engineProgress < 0.5f) apprLoadTime = std::min(apprLoadTime * 1.1f, apprLoadTimeMax);
    else if (engineProgress > 0.5f) apprLoadTime = std::max(apprLoadTime / 1.1f, apprLoadTimeMin);
  }
  return apprLoadTime / steps;
}

}  // namespace Quorvane
