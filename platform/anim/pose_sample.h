#pragma once
// PoseSample: which pose a figure shows, as its animator's clocks stood at one frame: a state at a
// time, perhaps mixed from the state a cross-fade leaves. The pose itself is a pure function of
// the sample and the figure's style, so it can be made whenever the parts are read.
#include "platform/anim/figure.h"

namespace engine {

struct PoseSample {
  const FigureMotion* motion = nullptr;
  float time = 0.0f;
  const FigureMotion* fadingOut = nullptr;  // none: no cross-fade mixes in
  float fadingOutTime = 0.0f;
  float fadeWeight = 0.0f;  // how far the cross-fade has come, up to 1

  friend bool operator==(const PoseSample&, const PoseSample&) = default;
};

// The pose of `sample.motion` (not null) at its time, mixed from the fading state when there is one.
FigurePose poseOf(const PoseSample& sample, const MotionStyle& style);

}  // namespace engine
