/*
 * Computes each humanoid pose directly from the time and style passed in, keeping nothing between
 * calls, so the same moment gives the same pose whichever frame asks. A motion sets just the parts
 * it moves and counts on the others arriving at their defaults. Sine waves drive the looping
 * motions, clamped progress the ones that end and hold. partTurn also zeroes a part's offset, so
 * lift has to come after any leg turns.
 */
#include "platform/anim/humanoid_motions.h"

#include "platform/anim/motion_math.h"

// Angles: +X pitches the body forward and swings a limb backwards; -Z lifts the left arm
// sideways, +Z the right one.
namespace engine::humanoid {

using namespace motion;

namespace {

// Raises the hips by `height`: the body and both legs together, so the figure stays in one piece.
void lift(FigurePose& pose, float height) {
  // Head and arms get no offset here: they hang under Body and would rise twice.
  for (Part part : {Body, LegL, LegR}) pose[part].offset.y = height;
}

}  // namespace

void idle(float time, const MotionStyle& style, FigurePose& pose) {
  const float breath = wave(time, 0.5f);
  lift(pose, 0.015f * style.bounce * breath);
  pose[Head] = partTurn(3.0f * breath, 0, 0);
  pose[ArmL] = partTurn(0, 0, -6.0f - 3.0f * breath);
  pose[ArmR] = partTurn(0, 0, 6.0f + 3.0f * breath);
}

void run(float time, const MotionStyle& style, FigurePose& pose) {
  const float stride = wave(time, 1.8f);
  const float legSwing = 40.0f * style.swing * stride;
  const float armSwing = 45.0f * style.swing * stride;
  pose[Body].rotation = eulerDegrees(8, 0, 0);
  // Cancels the body's forward lean, so the face stays level.
  pose[Head] = partTurn(-8, 0, 0);
  pose[ArmL] = partTurn(armSwing, 0, -8);
  pose[ArmR] = partTurn(-armSwing, 0, 8);
  // Each leg swings against the arm on its side: at stride 1 the left arm is back and the left leg
  // forward.
  pose[LegL] = partTurn(-legSwing, 0, 0);
  pose[LegR] = partTurn(legSwing, 0, 0);
  // The absolute value gives two bobs per stride cycle, highest when the legs are furthest apart.
  lift(pose, 0.06f * style.bounce * std::abs(stride));
}

void dance(float time, const MotionStyle& style, FigurePose& pose) {
  const float beat = wave(time, 1.5f);
  pose[Body].rotation = eulerDegrees(0, 15.0f * beat, 8.0f * beat);
  pose[Head] = partTurn(0, 0, -10.0f * beat);
  // Both arms sway the same way: with swing 1, beat 1 gives -165 and 115 degrees, beat -1 gives
  // -115 and 165.
  pose[ArmL] = partTurn(0, 0, -(140.0f + 25.0f * beat) * style.swing);
  pose[ArmR] = partTurn(0, 0, (140.0f - 25.0f * beat) * style.swing);
  // Clamping at 0 lets each leg kick forward in its own half of the beat and stand still in the
  // other.
  pose[LegL] = partTurn(-20.0f * std::max(0.0f, beat), 0, 0);
  pose[LegR] = partTurn(-20.0f * std::max(0.0f, -beat), 0, 0);
  lift(pose, 0.08f * style.bounce * std::abs(beat));
}

void fall(float time, const MotionStyle& style, FigurePose& pose) {
  constexpr float kDrop = 0.6f;       // seconds to hit the ground
  constexpr float kSink = 0.6f;       // how far the hips come down
  const float down = easeIn(progress(time, 0.0f, kDrop));
  // One small rebound after the impact, back to rest exactly at kFallDuration.
  const float rebound = 0.06f * style.bounce * std::sin(3.14159265f * progress(time, kDrop, kFallDuration - kDrop));
  const glm::vec3 sink{0.0f, -kSink * down + rebound, 0.0f};
  pose[Body] = partPose(sink, -90.0f * down, 0, 0);
  pose[Head] = partTurn(-10.0f * down, 0, 0);
  pose[ArmL] = partTurn(0, 0, -70.0f * down);
  pose[ArmR] = partTurn(0, 0, 70.0f * down);
  // The legs do not hang under Body, so they need the same sink and backward pitch to stay joined
  // to it.
  pose[LegL] = partPose(sink, -90.0f * down, 0, -10.0f * down);
  pose[LegR] = partPose(sink, -90.0f * down, 0, 10.0f * down);
}

void brawlerIdle(float time, const MotionStyle& style, FigurePose& pose) {
  const float breath = wave(time, 0.4f);
  pose[Body].rotation = eulerDegrees(4.0f + 2.0f * breath, 0, 0);
  pose[Head] = partTurn(-4.0f, 0, 0);
  pose[ArmL] = partTurn(-10.0f, 0, -22.0f - 4.0f * breath);
  pose[ArmR] = partTurn(-10.0f, 0, 22.0f + 4.0f * breath);
  pose[LegL] = partTurn(0, 0, -6.0f);
  pose[LegR] = partTurn(0, 0, 6.0f);
  // Last, because the leg turns above reset the offsets it writes.
  lift(pose, 0.03f * style.bounce * breath);
}

void slam(float time, const MotionStyle& style, FigurePose& pose) {
  const float lift = smooth(progress(time, 0.0f, 0.3f));
  // Starts when the raise is complete and stays at 1 after kSlamDuration, which holds the final
  // pose.
  const float strike = easeIn(progress(time, 0.3f, kSlamDuration - 0.3f));
  // With swing 1 the arms reach -170 degrees at 0.3 s and end at -60.
  const float arms = (-170.0f * lift + 110.0f * strike) * style.swing;
  pose[Body] = partPose({0.0f, -0.12f * style.bounce * strike, 0.0f}, -10.0f * lift + 35.0f * strike, 0, 0);
  pose[Head] = partTurn(-10.0f * strike, 0, 0);
  pose[ArmL] = partTurn(arms, 0, -10);
  pose[ArmR] = partTurn(arms, 0, 10);
  pose[LegL] = partTurn(-15.0f * strike, 0, -6);
  pose[LegR] = partTurn(15.0f * strike, 0, 6);
}

void cheer(float time, const MotionStyle& style, FigurePose& pose) {
  const float pump = wave(time, 1.2f);
  pose[Body].rotation = eulerDegrees(-6, 0, 0);
  pose[Head] = partTurn(-15, 0, 0);
  pose[ArmL] = partTurn(0, 0, -(150.0f + 20.0f * pump) * style.swing);
  pose[ArmR] = partTurn(0, 0, (150.0f - 20.0f * pump) * style.swing);
  lift(pose, 0.12f * style.bounce * std::abs(pump));
}

}  // namespace engine::humanoid
