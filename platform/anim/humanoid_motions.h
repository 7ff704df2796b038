#pragma once
// The procedural motions of the six-part humanoid rig shared by the stickman, the giant and the
// boss: "Body" (pivot at the hips; "Head", "ArmL", "ArmR" hang under it), "LegL", "LegR" (pivots
// at the hips). The figure faces +Z; limbs hang along -Y at rest.
#include "platform/anim/figure.h"

namespace engine::humanoid {

enum Part : std::size_t { Body, Head, ArmL, ArmR, LegL, LegR };

void idle(float time, const MotionStyle& style, FigurePose& pose);
void run(float time, const MotionStyle& style, FigurePose& pose);
void dance(float time, const MotionStyle& style, FigurePose& pose);
// Falls on its back and lies still from kFallDuration on.
void fall(float time, const MotionStyle& style, FigurePose& pose);
inline constexpr float kFallDuration = 0.75f;

// The boss's own: a heavy stance, a two-armed overhead slam that holds, and a cheer.
void brawlerIdle(float time, const MotionStyle& style, FigurePose& pose);
void slam(float time, const MotionStyle& style, FigurePose& pose);
inline constexpr float kSlamDuration = 0.45f;
void cheer(float time, const MotionStyle& style, FigurePose& pose);

}  // namespace engine::humanoid
