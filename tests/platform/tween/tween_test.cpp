// Single tweens: kinds, shapes, loops, delays, start values, control, ids and safe mode.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "tests/platform/tween/tween_test_support.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using namespace tween_test;

// The turn about z of a rotation, in (-180, 180].
float angleAboutZ(const glm::quat& q) {
  // For a turn about z, q.z and q.w are the sine and cosine of half the angle, hence the doubling.
  // The result can reach 360 either way, so it is wrapped: -195 degrees becomes 165. The answer
  // has no meaning for turns about other axes.
  float a = glm::degrees(2.0f * std::atan2(q.z, q.w));
  while (a > 180.0f) a -= 360.0f;
  while (a <= -180.0f) a += 360.0f;
  return a;
}

// ---- kinds ------------------------------------------------------------------------------------

struct KindRow {
  std::string name;
  std::function<Tween(Fixture&, Box&)> make;  // a 1-second tween
  float at;                                   // seconds played
  // Widens the property under test to four lanes, with 0 in the lanes it lacks, so that one
  // comparison loop serves every kind.
  std::function<glm::vec4(const Box&)> read;
  glm::vec4 expected;
};

TEST(Tween, KindsFollowTheirEaseAndShape) {
  const auto pos = [](const Box& b) { return glm::vec4(b.position, 0); };
  // Expected values are start + (end - start) * ease(t). OutQuad at 0.5 is 1 - 0.25 = 0.75, giving
  // 7.5. InOutQuart at 0.25 is 8 * 0.25^4 = 0.03125, so a scale going from 1 to 3 reads 1.0625.
  // The relative move ends at 1 + 2 = 3 and is at 2 halfway. From mode swaps the ends: it runs
  // from -5 to the current 5, so 0.75 gives 2.5. Snapping rounds 3.3 to 3.
  const std::vector<KindRow> rows = {
      {"move linear", [](Fixture& f, Box& b) { return f.tweens.to({&b}, kPosition, glm::vec3(10, 0, -4), 1.0f).ease(Ease::Linear); },
       0.25f, pos, {2.5f, 0, -1, 0}},
      {"move default ease is OutQuad", [](Fixture& f, Box& b) { return f.tweens.to({&b}, kPosition, glm::vec3(10, 0, 0), 1.0f); },
       0.5f, pos, {7.5f, 0, 0, 0}},
      {"move in-quad", [](Fixture& f, Box& b) { return f.tweens.to({&b}, kPosition, glm::vec3(10, 0, 0), 1.0f).ease(Ease::InQuad); },
       0.5f, pos, {2.5f, 0, 0, 0}},
      {"move out-back overshoots", [](Fixture& f, Box& b) { return f.tweens.to({&b}, kPosition, glm::vec3(10, 0, 0), 1.0f).ease(Ease::OutBack); },
       0.5f, pos, {10.876975f, 0, 0, 0}},
      {"scale in-out-quart", [](Fixture& f, Box& b) { return f.tweens.to({&b}, kScale, glm::vec3(3), 1.0f).ease(Ease::InOutQuart); },
       0.25f, [](const Box& b) { return glm::vec4(b.scale, 0); }, {1.0625f, 1.0625f, 1.0625f, 0}},
      {"colour fade", [](Fixture& f, Box& b) { return f.tweens.to({&b}, kColor, glm::vec4(0, 0.5f, 1, 0), 1.0f).ease(Ease::Linear); },
       0.5f, [](const Box& b) { return b.color; }, {0.5f, 0.75f, 1.0f, 0.5f}},
      {"alpha fade", [](Fixture& f, Box& b) { return f.tweens.to({&b}, kAlpha, 0.0f, 1.0f).ease(Ease::Linear); },
       0.75f, [](const Box& b) { return glm::vec4(b.alpha, 0, 0, 0); }, {0.25f, 0, 0, 0}},
      {"anchored position", [](Fixture& f, Box& b) { return f.tweens.to({&b}, kAnchored, glm::vec2(180, -15), 1.0f).ease(Ease::Linear); },
       0.5f, [](const Box& b) { return glm::vec4(b.anchored, 0, 0); }, {90, -7.5f, 0, 0}},
      {"euler the whole numeric way", [](Fixture& f, Box& b) { return f.tweens.to({&b}, kEuler, glm::vec3(0, 0, 720), 1.0f).ease(Ease::Linear); },
       0.5f, [](const Box& b) { return glm::vec4(b.euler, 0); }, {0, 0, 360, 0}},
      {"jump top of the arc", [](Fixture& f, Box& b) { return f.tweens.jump({&b}, kPosition, glm::vec3(4, 0, 0), 2.0f, 1, 1.0f).ease(Ease::Linear); },
       0.5f, pos, {2, 2, 0, 0}},
      {"relative move", [](Fixture& f, Box& b) { b.position = {1, 1, 1}; return f.tweens.to({&b}, kPosition, glm::vec3(2, 0, 0), 1.0f).relative().ease(Ease::Linear); },
       0.5f, pos, {2, 1, 1, 0}},
      {"explicit start value", [](Fixture& f, Box& b) { return f.tweens.to({&b}, kAlpha, 1.0f, 1.0f).from(0.0f).ease(Ease::Linear); },
       0.25f, [](const Box& b) { return glm::vec4(b.alpha, 0, 0, 0); }, {0.25f, 0, 0, 0}},
      {"from mode", [](Fixture& f, Box& b) { b.position = {5, 0, 0}; return f.tweens.to({&b}, kPosition, glm::vec3(-5, 0, 0), 1.0f).fromTarget().ease(Ease::Linear); },
       0.75f, pos, {2.5f, 0, 0, 0}},
      {"snapping", [](Fixture& f, Box& b) { return f.tweens.to({&b}, kPosition, glm::vec3(10, 0, 0), 1.0f).ease(Ease::Linear).snapping(); },
       0.33f, pos, {3, 0, 0, 0}},
  };
  for (const KindRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row gets a new engine and a new box, so no start value or leftover tween carries over
    // from the row before.
    Fixture f;
    Box box;
    row.make(f, box);
    f.step(row.at);
    const glm::vec4 got = row.read(box);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], row.expected[i], 1e-4f) << "lane " << i;
  }
}

TEST(Tween, ValueTweenHandsItsValueToTheAction) {
  Fixture f;
  std::vector<float> seen;
  f.tweens.value(100.0f, 200.0f, 1.0f, [&](float v) { seen.push_back(v); }).ease(Ease::Linear);
  f.step(0.5f);
  f.step(0.5f);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FLOAT_EQ(seen[0], 150.0f);
  // The last call must receive the end value itself, hence the exact comparison here and the
  // tolerant one for the midpoint.
  EXPECT_EQ(seen[1], 200.0f);
}

TEST(Tween, EndsExactlyOnItsEndValue) {
  Fixture f;
  Box box;
  box.position = {1.3f, -7.1f, 0.7f};
  const glm::vec3 end{5.7f, 3.3f, -2.9f};
  f.tweens.to({&box}, kPosition, end, 0.37f).ease(Ease::OutBack);
  // 0.37 s is 22.2 frames, so the tween ends partway through the 23rd. The end value must be
  // written as given, not as the rounded result of an interpolation that OutBack has carried past
  // it.
  f.run(1.0f, 1.0f / 60.0f);
  EXPECT_EQ(box.position, end);
}

// ---- jumps ------------------------------------------------------------------------------------

TEST(Tween, JumpArcsPeakMidHopAndLandExactlyOnTheTarget) {
  Fixture f;
  Box box;
  box.position = {0.5f, 1.0f, -3.0f};
  const glm::vec3 end{2.5f, 1.0f, 5.0f};
  // Two hops share the 1 s, so each takes 0.5 s and peaks 4 above the line, while x and z move
  // evenly across the whole second: x is 0.5 + 2 * 0.25 = 1 at the first peak.
  f.tweens.jump({&box}, kPosition, end, 4.0f, 2, 1.0f).ease(Ease::Linear);
  f.step(0.25f);  // top of the first hop
  EXPECT_NEAR(box.position.y, 1.0f + 4.0f, 1e-5f);
  EXPECT_NEAR(box.position.x, 1.0f, 1e-5f);
  f.step(0.25f);  // landing between hops
  EXPECT_NEAR(box.position.y, 1.0f, 1e-5f);
  f.step(0.125f);  // a quarter into the second hop: 4 * 0.5 * 0.5 of the power... at u = 0.25
  // Within a hop the arc adds 4 * power * u * (1 - u). With u = 0.25 that is 4 * 4 * 0.25 * 0.75 =
  // 3, so y is 4.
  EXPECT_NEAR(box.position.y, 1.0f + 4.0f * 4.0f * 0.25f * 0.75f, 1e-5f);
  f.step(0.375f);
  EXPECT_EQ(box.position, end);
}

TEST(Tween, JumpBetweenHeightsKeepsTheArcAboveTheStraightLine) {
  Fixture f;
  Box box;
  f.tweens.jump({&box}, kPosition, glm::vec3(0, 2, 10), 7.0f, 1, 0.5f).ease(Ease::Linear);
  f.step(0.25f);
  // The straight line from y = 0 to y = 2 is at 1 halfway, and the full jump power of 7 is added
  // on top of it.
  EXPECT_NEAR(box.position.y, 1.0f + 7.0f, 1e-5f);
  EXPECT_NEAR(box.position.z, 5.0f, 1e-5f);
}

// ---- rotations --------------------------------------------------------------------------------

TEST(Tween, FullTurnRotationPassesThrough360AndEndsWhereItBegan) {
  Fixture f;
  Box box;
  // Euler angles are interpolated as plain numbers and not reduced to one turn, so 720 means two
  // full turns and a quarter of the time gives 180.
  f.tweens.to({&box}, kEuler, glm::vec3(0, 0, 720), 1.0f).ease(Ease::Linear);
  f.step(0.25f);
  EXPECT_NEAR(box.euler.z, 180.0f, 1e-3f);
  f.step(0.25f);
  EXPECT_NEAR(box.euler.z, 360.0f, 1e-3f);
  f.step(0.5f);
  EXPECT_EQ(box.euler.z, 720.0f);
  const glm::quat end = glm::quat(glm::radians(box.euler));
  // The absolute value is needed because a quaternion changes sign with every full turn while the
  // orientation stays the same.
  EXPECT_NEAR(std::abs(glm::dot(end, glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);  // same orientation as the start
}

TEST(Tween, ShortestRotationTakesTheShortWayRound) {
  Fixture f;
  Box box;
  const glm::quat end = glm::angleAxis(glm::radians(270.0f), glm::vec3(0, 0, 1));
  f.tweens.rotate({&box}, kRotation, end, 1.0f).ease(Ease::Linear);
  f.step(0.5f);
  EXPECT_NEAR(angleAboutZ(box.rotation), -45.0f, 1e-3f);  // 270 is -90 the short way
  f.step(0.5f);
  // Going the short way may end on the negated quaternion, which is the same rotation, so the sign
  // of the dot product is ignored.
  EXPECT_NEAR(std::abs(glm::dot(box.rotation, end)), 1.0f, 1e-6f);
}

TEST(Tween, ShortestRotationYoyoSweepsBackAndForth) {
  Fixture f;
  Box box;
  // -195 degrees is the same orientation as 165, and 165 is the shorter way. The first leg
  // therefore sweeps up to 165, and half of the way back stands at 82.5.
  f.tweens.rotate({&box}, kRotation, glm::angleAxis(glm::radians(-195.0f), glm::vec3(0, 0, 1)), 10.0f)
      .ease(Ease::Linear)
      .loops(-1, LoopType::Yoyo);
  f.step(10.0f);
  EXPECT_NEAR(angleAboutZ(box.rotation), 165.0f, 1e-2f);
  f.step(5.0f);
  EXPECT_NEAR(angleAboutZ(box.rotation), 82.5f, 1e-2f);
}

// ---- shakes -----------------------------------------------------------------------------------

TEST(Tween, ShakeStaysWithinItsStrengthAndEndsOnItsStart) {
  Fixture f;
  Box box;
  box.position = {1, 2, 3};
  engine::ShakeOptions options;
  // A strength of 0 on y means that axis must not move at all, which is why y is compared exactly
  // below.
  options.strength = {0.5f, 0.0f, 2.0f};
  options.vibrato = 20;
  f.tweens.shake({&box}, kPosition, 1.0f, options);
  bool moved = false;
  // Stops one frame short of the 1 s duration, so every check here is made while the shake is
  // running. The last frame follows separately and must restore the start.
  for (int i = 0; i < 63; ++i) {
    f.step(1.0f / 64.0f);
    const glm::vec3 d = box.position - glm::vec3(1, 2, 3);
    EXPECT_LE(std::abs(d.x), 0.5f + 1e-5f);
    EXPECT_EQ(d.y, 0.0f);
    EXPECT_LE(std::abs(d.z), 2.0f + 1e-5f);
    // Guards against a shake that does nothing, which would satisfy all the limits above. Only z
    // is watched, as it has the largest strength.
    moved = moved || std::abs(d.z) > 0.1f;
  }
  EXPECT_TRUE(moved);
  f.step(1.0f / 64.0f);
  EXPECT_EQ(box.position, glm::vec3(1, 2, 3));
}

TEST(Tween, ShakeWithoutRandomnessAlternatesSides) {
  engine::ShakeOptions options;
  options.strength = glm::vec3(1.0f);
  options.randomness = 0.0f;
  options.fadeOut = false;
  const int steps = engine::shapes::shakeSteps(1.0f, 10);
  ASSERT_EQ(steps, 10);
  // Looks at waypoints 1 to 9 only. The first and last are left out because a shake begins and
  // ends on its start value, so they have no side to compare.
  for (int k = 1; k < steps - 1; ++k) {
    const glm::vec3 a = engine::shapes::shakeOffset(options, steps, 42, float(k) / steps);
    const glm::vec3 b = engine::shapes::shakeOffset(options, steps, 42, float(k + 1) / steps);
    EXPECT_NEAR(std::abs(a.x), 1.0f, 1e-5f);
    // With no randomness each waypoint is the mirror image of the one before, and without fading
    // each keeps the full strength of 1.
    EXPECT_NEAR(a.x, -b.x, 1e-5f);
  }
}

TEST(Tween, ShakeFadeOutShrinksTheWaypoints) {
  engine::ShakeOptions options;
  options.strength = glm::vec3(1.0f);
  options.randomness = 0.0f;
  const int steps = 10;
  const float early = std::abs(engine::shapes::shakeOffset(options, steps, 7, 0.1f).x);
  const float late = std::abs(engine::shapes::shakeOffset(options, steps, 7, 0.9f).x);
  // Fading scales a waypoint by the time left: 1 - 0.1 = 0.9 early on, 1 - 0.9 = 0.1 near the end.
  EXPECT_NEAR(early, 0.9f, 1e-5f);
  EXPECT_NEAR(late, 0.1f, 1e-5f);
}

// ---- loops and delays -------------------------------------------------------------------------

TEST(Tween, YoyoLoopComesBackHalfWayAtOneAndAHalfDurations) {
  // The way back replays the outward curve in reverse. At 1.5 s the mirrored time is 0.5, where
  // OutQuad gives 7.5. Easing the return leg afresh would give 10 - 7.5 = 2.5 instead, and a
  // linear ease alone could not tell the two apart.
  for (auto [ease, expected] : {std::pair{Ease::Linear, 5.0f}, std::pair{Ease::OutQuad, 7.5f}}) {
    SCOPED_TRACE(std::string(engine::easeName(ease)));
    Fixture f;
    Box box;
    int completions = 0;
    f.tweens.to({&box}, kPosition, glm::vec3(10, 0, 0), 1.0f).ease(ease).loops(2, LoopType::Yoyo).onComplete([&] {
      ++completions;
    });
    f.step(1.5f);
    EXPECT_NEAR(box.position.x, expected, 1e-4f);
    f.step(0.5f);
    EXPECT_EQ(box.position.x, 0.0f);
    // Completion belongs to the whole tween and does not run once per loop.
    EXPECT_EQ(completions, 1);
  }
}

TEST(Tween, YoyoWithAnOddCountEndsAtTheEnd) {
  Fixture f;
  Box box;
  // The legs end at 0, 1 and 0, so an odd count finishes on the end value and an even one on the
  // start.
  f.tweens.to({&box}, kAlpha, 0.0f, 0.1f).loops(3, LoopType::Yoyo);
  f.run(1.0f);
  EXPECT_EQ(box.alpha, 0.0f);
}

TEST(Tween, RestartLoopsRunFromTheStartEachTime) {
  Fixture f;
  Box box;
  int completions = 0;
  f.tweens.to({&box}, kPosition, glm::vec3(10, 0, 0), 1.0f).ease(Ease::Linear).loops(3).onComplete([&] { ++completions; });
  // Crosses a loop boundary within one step: the 0.25 s beyond the first loop carries over into
  // the second and gives 2.5.
  f.step(1.25f);
  EXPECT_NEAR(box.position.x, 2.5f, 1e-4f);
  f.step(1.25f);
  EXPECT_NEAR(box.position.x, 5.0f, 1e-4f);
  EXPECT_EQ(completions, 0);
  f.step(0.5f);
  // At exactly 3.0 s the tween must rest on its end value and not wrap round to the start of a
  // fourth loop.
  EXPECT_EQ(box.position.x, 10.0f);
  EXPECT_EQ(completions, 1);
}

TEST(Tween, EndlessLoopsNeverComplete) {
  Fixture f;
  Box box;
  int completions = 0;
  Tween t = f.tweens.to({&box}, kPosition, glm::vec3(1, 0, 0), 0.1f).loops(-1, LoopType::Yoyo).onComplete([&] { ++completions; });
  // Ten seconds is about 100 legs, far past any finite count that -1 might be mistaken for.
  f.run(10.0f);
  EXPECT_TRUE(t.isActive());
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(std::isinf(t.duration()));
}

TEST(Tween, DelayHoldsTheStartAndRunsOnce) {
  Fixture f;
  Box box;
  int starts = 0;
  // Played time is the total minus the 0.5 s delay, and onStart waits for the delay to pass. Later
  // loops neither repeat the delay nor run onStart again.
  f.tweens.to({&box}, kPosition, glm::vec3(10, 0, 0), 1.0f).ease(Ease::Linear).delay(0.5f).loops(2).onStart([&] { ++starts; });
  f.step(0.25f);
  EXPECT_EQ(box.position.x, 0.0f);
  EXPECT_EQ(starts, 0);
  f.step(0.5f);  // 0.25 s into the first loop
  EXPECT_NEAR(box.position.x, 2.5f, 1e-4f);
  EXPECT_EQ(starts, 1);
  f.step(1.0f);  // 0.25 s into the second loop: no second delay
  EXPECT_NEAR(box.position.x, 2.5f, 1e-4f);
  EXPECT_EQ(starts, 1);
}

TEST(Tween, ExplicitStartIsWrittenAtOnceEvenDuringTheDelay) {
  Fixture f;
  Box box;
  f.tweens.to({&box}, kAlpha, 1.0f, 0.25f).from(0.0f).delay(1.0f);
  // Without this immediate write the old alpha of 1 would stay visible until the delay was over.
  EXPECT_EQ(box.alpha, 0.0f);
  f.step(0.5f);
  EXPECT_EQ(box.alpha, 0.0f);
}

TEST(Tween, StartValueIsTakenWhenTheDelayEnds) {
  Fixture f;
  Box box;
  f.tweens.to({&box}, kPosition, glm::vec3(10, 0, 0), 1.0f).ease(Ease::Linear).delay(0.5f);
  f.step(0.25f);
  box.position.x = 6.0f;  // moved by someone else during the delay
  // The first 0.25 s uses up the delay, and the remaining 0.5 s plays half the tween from 6 to 10,
  // giving 8. A start value taken at creation would give 5.
  f.step(0.25f + 0.5f);
  EXPECT_NEAR(box.position.x, 8.0f, 1e-4f);
}

// ---- time -------------------------------------------------------------------------------------

TEST(Tween, UnscaledTweensUseTheUnscaledFrameTime) {
  Fixture f;
  Box scaled, independent;
  f.tweens.to({&scaled}, kAlpha, 0.0f, 1.0f).ease(Ease::Linear);
  f.tweens.to({&independent}, kAlpha, 0.0f, 1.0f).ease(Ease::Linear).unscaled();
  f.tweens.update(0.0f, 0.5f);  // game paused (time scale 0), UI still animating
  EXPECT_EQ(scaled.alpha, 1.0f);
  EXPECT_NEAR(independent.alpha, 0.5f, 1e-5f);
}

TEST(Tween, TimeScalesMultiply) {
  Fixture f;
  Box box;
  f.tweens.setTimeScale(0.5f);
  f.tweens.to({&box}, kAlpha, 0.0f, 1.0f).ease(Ease::Linear).timeScale(3.0f);
  // The scales of engine and tween combine to 0.5 * 3 = 1.5, so a step of 0.5 s plays 0.75 s and
  // leaves alpha at 0.25.
  f.step(0.5f);
  EXPECT_NEAR(box.alpha, 0.25f, 1e-5f);
}

TEST(Tween, ATweenMadeDuringAnUpdateBeginsWithTheNextUpdate) {
  Fixture f;
  Box a, b;
  // The new tween is created from a callback while the engine is in the middle of its update, so
  // it must not receive the time of that same step.
  f.tweens.to({&a}, kAlpha, 0.0f, 0.5f).onComplete([&] { f.tweens.to({&b}, kAlpha, 0.0f, 1.0f).ease(Ease::Linear); });
  f.step(0.5f);
  EXPECT_EQ(a.alpha, 0.0f);
  EXPECT_EQ(b.alpha, 1.0f);  // made, not yet advanced
  f.step(0.25f);
  EXPECT_NEAR(b.alpha, 0.75f, 1e-5f);
}

TEST(Tween, NothingIsWrittenBeforeTheFirstUpdate) {
  Fixture f;
  Box box;
  f.tweens.to({&box}, kAlpha, 0.0f, 1.0f);
  EXPECT_EQ(box.alpha, 1.0f);
}

TEST(Tween, ZeroDurationCompletesOnTheFirstUpdate) {
  Fixture f;
  Box box;
  bool done = false;
  f.tweens.to({&box}, kAlpha, 0.0f, 0.0f).onComplete([&] { done = true; });
  // Even a step of 0 s has to finish it. Progress cannot be worked out as time over duration here,
  // as that would be 0 / 0.
  f.step(0.0f);
  EXPECT_EQ(box.alpha, 0.0f);
  EXPECT_TRUE(done);
}

TEST(Tween, DelayedCallRunsAfterItsDelay) {
  Fixture f;
  int calls = 0;
  f.tweens.delayedCall(0.5f, [&] { ++calls; });
  f.step(0.25f);
  EXPECT_EQ(calls, 0);
  f.step(0.25f);
  EXPECT_EQ(calls, 1);
  // The call runs once only, however much time passes afterwards.
  f.step(1.0f);
  EXPECT_EQ(calls, 1);
}

// ---- control ----------------------------------------------------------------------------------

TEST(Tween, PauseHoldsAndPlayResumes) {
  Fixture f;
  Box box;
  Tween t = f.tweens.to({&box}, kAlpha, 0.0f, 1.0f).ease(Ease::Linear);
  f.step(0.25f);
  t.pause();
  EXPECT_FALSE(t.isPlaying());
  // Time spent paused is not made up later: after play the tween goes on from 0.25 s, so the next
  // step brings alpha to 0.5 and not to 0.
  f.step(0.5f);
  EXPECT_NEAR(box.alpha, 0.75f, 1e-5f);
  t.play();
  f.step(0.25f);
  EXPECT_NEAR(box.alpha, 0.5f, 1e-5f);
}

TEST(Tween, KillStopsWhereItIsWithoutCompletion) {
  Fixture f;
  Box box;
  bool done = false;
  Tween t = f.tweens.to({&box}, kAlpha, 0.0f, 1.0f).ease(Ease::Linear).onComplete([&] { done = true; });
  f.step(0.5f);
  t.kill();
  EXPECT_FALSE(t.isActive());
  f.step(0.5f);
  EXPECT_NEAR(box.alpha, 0.5f, 1e-5f);
  EXPECT_FALSE(done);
}

TEST(Tween, CompleteJumpsToTheEndAndRunsTheCompletion) {
  Fixture f;
  Box box;
  bool done = false;
  Tween t = f.tweens.to({&box}, kAlpha, 0.0f, 1.0f).delay(3.0f).onComplete([&] { done = true; });
  // Takes effect at once, without an update, and skips the delay that has not even begun to run
  // down.
  t.complete();
  EXPECT_EQ(box.alpha, 0.0f);
  EXPECT_TRUE(done);
  EXPECT_FALSE(t.isActive());
}

TEST(Tween, CompleteFromItsOwnUpdateCallbackHappensAfterTheStep) {
  Fixture f;
  Box box;
  int completions = 0;
  Tween t = f.tweens.to({&box}, kAlpha, 0.0f, 1.0f);
  // The callbacks are added in a second statement because they capture t, which has to hold the
  // tween first. Completing from inside the update callback must not run the completion a second
  // time.
  t.onUpdate([&] { t.complete(); }).onComplete([&] { ++completions; });
  f.step(0.1f);
  EXPECT_EQ(box.alpha, 0.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t.isActive());
}

TEST(Tween, KillFromItsOwnCallbackStopsAtOnce) {
  Fixture f;
  Box box;
  bool done = false;
  Tween t = f.tweens.to({&box}, kAlpha, 0.0f, 0.1f);
  t.onUpdate([&] { t.kill(); }).onComplete([&] { done = true; });
  // The step is ten times the duration, so this same update would also complete the tween. The
  // kill in the update callback has to win over that completion.
  f.step(1.0f);
  EXPECT_FALSE(done);
  EXPECT_FALSE(t.isActive());
}

TEST(Tween, CallbacksMayCompleteOtherTweensThatKillTheCaller) {
  Fixture f;
  Box a, b;
  bool aDone = false, bDone = false;
  Tween ta = f.tweens.to({&a}, kAlpha, 0.0f, 1.0f).ease(Ease::Linear);
  f.tweens.to({&b}, kAlpha, 0.0f, 1.0f).id(2).delay(0.5f).onComplete([&] {
    bDone = true;
    ta.kill();
  });
  // Builds a chain that comes back to its start: the update of a completes b, and b's completion
  // kills a while a's own callback is still running. The engine therefore has to look at a's state
  // again after the callback returns.
  ta.onUpdate([&] { f.tweens.kill(2, true); }).onComplete([&] { aDone = true; });
  // b is still in its 0.5 s delay at this point and is completed all the same. a wrote 0.75 before
  // its callback ran and stays there.
  f.step(0.25f);
  EXPECT_TRUE(bDone);
  EXPECT_EQ(b.alpha, 0.0f);
  EXPECT_FALSE(ta.isActive());
  f.run(1.0f);
  EXPECT_FALSE(aDone);
  EXPECT_NEAR(a.alpha, 0.75f, 1e-5f);
}

TEST(Tween, KillAndIsTweeningById) {
  Fixture f;
  Box a, b, c;
  bool completed = false;
  f.tweens.to({&a}, kAlpha, 0.0f, 1.0f).ease(Ease::Linear).id(11);
  f.tweens.to({&b}, kAlpha, 0.0f, 1.0f).ease(Ease::Linear).id(11).onComplete([&] { completed = true; });
  f.tweens.to({&c}, kAlpha, 0.0f, 1.0f).ease(Ease::Linear).id(0).delay(5.0f);
  EXPECT_TRUE(f.tweens.isTweening(11));
  EXPECT_TRUE(f.tweens.isTweening(0));  // 0 is an id like any other, also while delayed
  EXPECT_FALSE(f.tweens.isTweening(12));
  f.step(0.5f);
  // Returns how many tweens were stopped. Two share this id, and neither runs its completion
  // because completing was not asked for.
  EXPECT_EQ(f.tweens.kill(11), 2);
  EXPECT_FALSE(f.tweens.isTweening(11));
  EXPECT_FALSE(completed);
  f.step(0.25f);
  // Half a second was played before the kill, and the further step must not move it.
  EXPECT_NEAR(a.alpha, 0.5f, 1e-5f);
  EXPECT_EQ(f.tweens.kill(11), 0);
  // The second argument completes the tween instead of just dropping it, which also works during
  // the 5 s delay and writes the end value.
  EXPECT_EQ(f.tweens.kill(0, true), 1);
  EXPECT_EQ(c.alpha, 0.0f);
}

TEST(Tween, KillByIdCanComplete) {
  Fixture f;
  Box box;
  bool completed = false;
  f.tweens.to({&box}, kScale, glm::vec3(1.2f), 1.0f).loops(-1, LoopType::Yoyo).id(3).onComplete([&] { completed = true; });
  // Leaves the tween halfway back towards its start. An endless tween has no last loop, so
  // completing it goes to the end value of 1.2 whichever way it was moving.
  f.step(1.5f);
  EXPECT_EQ(f.tweens.kill(3, true), 1);
  EXPECT_TRUE(completed);
  EXPECT_EQ(box.scale, glm::vec3(1.2f));
}

TEST(Tween, PauseAndPlayById) {
  Fixture f;
  Box box;
  f.tweens.to({&box}, kAlpha, 0.0f, 1.0f).ease(Ease::Linear).id(4);
  EXPECT_EQ(f.tweens.pause(4), 1);
  f.step(0.5f);
  EXPECT_EQ(box.alpha, 1.0f);
  // A paused tween still counts as tweening, so this query does not tell whether it is moving.
  EXPECT_TRUE(f.tweens.isTweening(4));
  EXPECT_EQ(f.tweens.play(4), 1);
  f.step(0.5f);
  EXPECT_NEAR(box.alpha, 0.5f, 1e-5f);
}

TEST(Tween, KillTargetStopsEveryTweenOfAnObject) {
  Fixture f;
  Box box;
  const engine::ObjectId id = f.world.make();
  f.tweens.to({&box, id}, kAlpha, 0.0f, 1.0f);
  f.tweens.to({&box, id}, kPosition, glm::vec3(1), 1.0f);
  // A value tween has no target object. Linking it to the id is what lets it be found and killed
  // with the other two.
  f.tweens.value(0, 1, 1, [](float) {}).link(id);
  EXPECT_TRUE(f.tweens.isTweening(id));
  EXPECT_EQ(f.tweens.killTarget(id), 3);
  EXPECT_FALSE(f.tweens.isTweening(id));
}

// ---- safe mode --------------------------------------------------------------------------------

TEST(Tween, TargetDyingMidTweenStopsItQuietly) {
  Fixture f;
  Box box;
  const engine::ObjectId id = f.world.make();
  bool done = false;
  // The target pairs a pointer with an object id, and the id is what gets checked. The box itself
  // outlives the object here, so a write after its death would show.
  Tween t = f.tweens.to({&box, id}, kAlpha, 0.0f, 1.0f).ease(Ease::Linear).id(9).onComplete([&] { done = true; });
  f.step(0.5f);
  f.world.destroy(id);
  box.alpha = 42.0f;  // were the tween still writing, this would change
  // The dead target is noticed by an update after the destroy. The tween is then dropped without
  // running its completion, and its id is free of it.
  f.step(0.25f);
  f.step(1.0f);
  EXPECT_EQ(box.alpha, 42.0f);
  EXPECT_FALSE(done);
  EXPECT_FALSE(t.isActive());
  EXPECT_FALSE(f.tweens.isTweening(9));
}

TEST(Tween, LinkedValueTweenStopsWithItsObject) {
  Fixture f;
  const engine::ObjectId owner = f.world.make();
  int updates = 0;
  bool done = false;
  f.tweens.value(0, 1, 1, [&](float) { ++updates; }).link(owner).onComplete([&] { done = true; });
  f.step(0.25f);
  f.world.destroy(owner);
  f.run(2.0f);
  // The single update comes from the step before the owner was destroyed.
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(done);
}

TEST(Tween, TargetDeadBeforeItsStartNeverWrites) {
  Fixture f;
  Box box;
  const engine::ObjectId id = f.world.make();
  // The object dies before the delay ends, so the start value has not been taken yet. Nothing may
  // be read from or written to the target after that.
  f.tweens.to({&box, id}, kAlpha, 0.0f, 1.0f).delay(0.5f);
  f.world.destroy(id);
  f.run(2.0f);
  EXPECT_EQ(box.alpha, 1.0f);
}

TEST(Tween, WithoutSafeModeTheLivenessHookIsNotAsked) {
  Fixture f;
  // With the check switched off, a dead id no longer stops the tween and it writes through the
  // pointer. The caller then has to keep the target alive, as the box is here.
  f.tweens.setSafeMode(false);
  Box box;
  const engine::ObjectId id = f.world.make();
  f.world.destroy(id);
  f.tweens.to({&box, id}, kAlpha, 0.0f, 1.0f);
  f.run(1.0f);
  EXPECT_EQ(box.alpha, 0.0f);
}

// ---- handles ----------------------------------------------------------------------------------

TEST(Tween, RecycledHandleReadsDead) {
  Fixture f;
  Box box;
  Tween first = f.tweens.to({&box}, kAlpha, 0.0f, 0.25f);
  EXPECT_TRUE(first.isActive());
  const std::uint64_t firstId = first.uniqueId();
  f.step(0.25f);
  EXPECT_FALSE(first.isActive());
  Tween second = f.tweens.to({&box}, kAlpha, 1.0f, 0.25f);  // takes the recycled record
  // The low 32 bits of a unique id name the slot and the rest tells its successive users apart, so
  // an old handle cannot act on a newer tween in the same slot.
  EXPECT_EQ(second.uniqueId() & 0xFFFFFFFFu, firstId & 0xFFFFFFFFu);  // same slot
  EXPECT_NE(second.uniqueId(), firstId);                              // another generation
  EXPECT_FALSE(Tween::fromUniqueId(f.tweens, firstId).isActive());
  EXPECT_TRUE(second.isActive());
  EXPECT_FALSE(first.isActive());
  first.kill();  // does nothing to the new tween
  // Had the 3 s delay reached the new tween, alpha would still be 0 after the next step and not 1.
  first.ease(Ease::Linear).delay(3.0f);
  EXPECT_TRUE(second.isActive());
  f.step(0.25f);
  EXPECT_EQ(box.alpha, 1.0f);
}

TEST(Tween, DefaultHandleIsDeadAndHarmless) {
  Tween t;
  EXPECT_FALSE(t.isActive());
  EXPECT_FALSE(bool(t));
  // Each setter on a dead handle does nothing and still returns a handle, so a chain of calls
  // needs no check in between.
  t.ease(Ease::OutBack).delay(1.0f).loops(2).kill();
  EXPECT_EQ(t.duration(), 0.0f);
  EXPECT_EQ(t.uniqueId(), 0u);
}

TEST(Tween, DefaultEaseCanBeChanged) {
  Fixture f;
  EXPECT_EQ(f.tweens.defaultEase(), Ease::OutQuad);
  f.tweens.setDefaultEase(Ease::Linear);
  Box box;
  f.tweens.to({&box}, kAlpha, 0.0f, 1.0f);
  f.step(0.5f);
  // OutQuad would leave alpha at 0.25 here, so 0.5 shows that a tween made after the change uses
  // the new default.
  EXPECT_NEAR(box.alpha, 0.5f, 1e-5f);
}

}  // namespace
