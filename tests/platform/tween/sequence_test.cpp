// Sequences: timeline layout (append, join, insert, intervals, callbacks), loops, the game's own
// sequence shapes, kill and safe mode.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/tween/tween_test_support.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using namespace tween_test;

// The linear ease lets expected values be read straight from the time: a box starts at alpha 1, so
// a fade to 0 over one second stands at 1 - t.
Tween fade(Fixture& f, Box& b, float to, float seconds) { return f.tweens.to({&b}, kAlpha, to, seconds).ease(Ease::Linear); }

// Shared by all tests in the program, so a test that counts warnings clears it first.
std::vector<std::string> warnings;
void collectWarning(std::string_view w) { warnings.emplace_back(w); }

TEST(Sequence, AppendJoinInsertIntervalAndCallbackLayOutTheTimeline) {
  Fixture f;
  Box a, b, c, d;
  std::vector<float> calls;  // time of each callback
  float now = 0.0f;
  bool done = false;
  Sequence s = f.tweens.sequence();
  s.append(fade(f, a, 0.0f, 1.0f))           // 0 .. 1
      .join(fade(f, b, 0.0f, 0.5f))          // 0 .. 0.5
      .append(fade(f, c, 0.0f, 1.0f))        // 1 .. 2
      .appendInterval(0.5f)                  // 2 .. 2.5
      .appendCallback([&] { calls.push_back(now); })
      .insert(0.25f, fade(f, d, 0.0f, 0.5f))  // 0.25 .. 0.75
      .insertCallback(1.5f, [&] { calls.push_back(now); })
      .onComplete([&] { done = true; });
  // The length is where the last piece ends, 1 + 1 + 0.5. Joined and inserted pieces that end
  // earlier do not add to it.
  EXPECT_FLOAT_EQ(s.duration(), 2.5f);
  // The clock moves before the step, so a callback records the end of the step it runs in. The
  // steps end exactly at 1.5 and 2.5, where the callbacks sit, so the recorded times can be
  // compared exactly.
  const auto step = [&](float dt) { now += dt; f.step(dt); };
  step(0.5f);
  EXPECT_NEAR(a.alpha, 0.5f, 1e-5f);
  EXPECT_EQ(b.alpha, 0.0f);
  // The inserted fade began at 0.25 and lasts 0.5, so at 0.5 it is half done.
  EXPECT_NEAR(d.alpha, 0.5f, 1e-5f);
  EXPECT_EQ(c.alpha, 1.0f);
  step(1.0f);
  EXPECT_EQ(a.alpha, 0.0f);
  EXPECT_EQ(d.alpha, 0.0f);
  EXPECT_NEAR(c.alpha, 0.5f, 1e-5f);
  EXPECT_EQ(calls, std::vector<float>{1.5f});
  step(0.75f);
  EXPECT_EQ(c.alpha, 0.0f);
  // At 2.25 every tween has ended, but the closing interval still holds the sequence open.
  EXPECT_FALSE(done);
  step(0.25f);
  EXPECT_EQ(calls, (std::vector<float>{1.5f, 2.5f}));
  EXPECT_TRUE(done);
  EXPECT_FALSE(s.isActive());
}

TEST(Sequence, PrependIntervalMovesEverythingLater) {
  Fixture f;
  Box a;
  Sequence s = f.tweens.sequence();
  s.append(fade(f, a, 0.0f, 1.0f)).prependInterval(0.5f);
  // The fade was already placed at 0 to 1; the interval put in front moves it to 0.5 to 1.5.
  EXPECT_FLOAT_EQ(s.duration(), 1.5f);
  f.step(0.5f);
  EXPECT_EQ(a.alpha, 1.0f);
  f.step(0.5f);
  EXPECT_NEAR(a.alpha, 0.5f, 1e-5f);
}

TEST(Sequence, JoinAfterAnIntervalJoinsTheLastTween) {
  Fixture f;
  Box a, b;
  Sequence s = f.tweens.sequence();
  s.append(fade(f, a, 0.0f, 1.0f)).appendInterval(1.0f).join(fade(f, b, 0.0f, 1.0f));
  // The join goes back to the start of the last tween at 0, not to the start of the interval at 1,
  // so both fades run side by side and the length stays 2.
  EXPECT_FLOAT_EQ(s.duration(), 2.0f);
  f.step(0.5f);
  EXPECT_NEAR(b.alpha, 0.5f, 1e-5f);
}

TEST(Sequence, ATweensDelayIsPartOfItsPlaceOnTheTimeline) {
  Fixture f;
  Box a, b;
  Sequence s = f.tweens.sequence();
  s.append(fade(f, a, 0.0f, 1.0f).delay(0.5f)).append(fade(f, b, 0.0f, 1.0f));
  // The first fade takes up 0 to 1.5 and moves only from 0.5 on, so at 0.75 it has done a quarter.
  // The second runs from 1.5 to 2.5 and is half done at 2.
  EXPECT_FLOAT_EQ(s.duration(), 2.5f);
  f.step(0.75f);
  EXPECT_NEAR(a.alpha, 0.75f, 1e-5f);
  f.step(1.25f);
  EXPECT_NEAR(b.alpha, 0.5f, 1e-5f);
}

TEST(Sequence, LaterTweenOnTheSameValueStartsWhereTheEarlierEnded) {
  Fixture f;
  Box box;
  Sequence s = f.tweens.sequence();
  s.append(f.tweens.to({&box}, kPosition, glm::vec3(5, 0, 0), 1.0f).ease(Ease::Linear))
      .append(f.tweens.to({&box}, kPosition, glm::vec3(10, 0, 0), 1.0f).ease(Ease::Linear));
  f.step(0.5f);
  EXPECT_NEAR(box.position.x, 2.5f, 1e-5f);
  f.step(1.0f);  // crosses the boundary in one step
  // The second tween reads its start value when its turn comes, not when it is made: it goes from
  // 5 to 10 and stands at 7.5 half way. For this the step must first bring the earlier tween to
  // its end; starting from 0 would give 5 here.
  EXPECT_NEAR(box.position.x, 7.5f, 1e-5f);
  f.step(1.0f);
  EXPECT_EQ(box.position.x, 10.0f);
}

TEST(Sequence, RestartLoopsRewindAndReplayCallbacks) {
  Fixture f;
  Box a;
  int calls = 0, completions = 0;
  Sequence s = f.tweens.sequence();
  s.append(fade(f, a, 0.0f, 1.0f)).insertCallback(0.1f, [&] { ++calls; }).loops(3).onComplete([&] { ++completions; });
  // The plain duration counts all the loops; passing false gives the length of a single pass.
  EXPECT_FLOAT_EQ(s.duration(), 3.0f);
  EXPECT_FLOAT_EQ(s.duration(false), 1.0f);
  f.step(1.25f);
  // At 1.25 the first pass is over and the second is a quarter done. The fade was rewound to 1
  // before it went on, and the callback at 0.1 has been passed once in each loop.
  EXPECT_NEAR(a.alpha, 0.75f, 1e-5f);
  EXPECT_EQ(calls, 2);
  f.run(2.0f);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(a.alpha, 0.0f);
}

TEST(Sequence, YoyoLoopsPlayTheTimelineBackwards) {
  Fixture f;
  Box a, b;
  Sequence s = f.tweens.sequence();
  s.append(fade(f, a, 0.0f, 1.0f)).append(fade(f, b, 0.0f, 1.0f)).loops(2, LoopType::Yoyo);
  // The way out takes 0 to 2 and the way back 2 to 4, so time 2.5 is place 1.5 on the timeline and
  // time 3.5 is place 0.5.
  f.step(2.5f);  // half way back through b
  EXPECT_EQ(a.alpha, 0.0f);
  EXPECT_NEAR(b.alpha, 0.5f, 1e-5f);
  f.step(1.0f);  // half way back through a
  EXPECT_EQ(b.alpha, 1.0f);
  EXPECT_NEAR(a.alpha, 0.5f, 1e-5f);
  f.step(0.5f);
  // With an even number of yoyo loops the sequence finishes at its beginning, so completing it
  // must leave the start value, not the fade's end value.
  EXPECT_EQ(a.alpha, 1.0f);
  EXPECT_FALSE(s.isActive());
}

TEST(Sequence, LongStepsOverManyLoopsLandOnTheRightPlace) {
  Fixture f;
  Box a;
  Sequence s = f.tweens.sequence();
  s.append(fade(f, a, 0.0f, 0.1f)).loops(-1, LoopType::Yoyo);
  f.step(10.05f);  // 100 whole loops, then half of an outward one
  // 10.05 seconds are 100.5 loops of 0.1. Loop 100 is even and so runs outward, and it is half
  // done. The tolerance is wider than elsewhere because a rounding error in the time grows tenfold
  // when divided by so short a loop.
  EXPECT_NEAR(a.alpha, 0.5f, 1e-3f);
  f.step(0.1f);  // half of a way back
  EXPECT_NEAR(a.alpha, 0.5f, 1e-3f);
  f.step(0.05f);
  EXPECT_NEAR(a.alpha, 1.0f, 1e-3f);
}

TEST(Sequence, NestedSequencesPlayOnTheirParentsTimeline) {
  Fixture f;
  Box a, b;
  int inner = 0;
  Sequence child = f.tweens.sequence();
  child.append(fade(f, a, 0.0f, 1.0f)).appendCallback([&] { ++inner; });
  Sequence parent = f.tweens.sequence();
  parent.appendInterval(0.5f).append(child).append(fade(f, b, 0.0f, 1.0f));
  // The child takes up 0.5 to 1.5 on the parent's timeline and the last fade 1.5 to 2.5. At 1 the
  // child's fade is half done; at 2 its closing callback has run once and the last fade is half
  // done.
  EXPECT_FLOAT_EQ(parent.duration(), 2.5f);
  f.step(1.0f);
  EXPECT_NEAR(a.alpha, 0.5f, 1e-5f);
  f.step(1.0f);
  EXPECT_EQ(inner, 1);
  EXPECT_NEAR(b.alpha, 0.5f, 1e-5f);
}

TEST(Sequence, NestedTweenCompletionsRunWhenTheyEnd) {
  Fixture f;
  Box a, b;
  std::vector<char> order;
  Sequence s = f.tweens.sequence();
  s.append(fade(f, a, 0.0f, 0.5f).onComplete([&] { order.push_back('a'); }))
      .append(fade(f, b, 0.0f, 0.5f).onComplete([&] { order.push_back('b'); }))
      .onComplete([&] { order.push_back('s'); });
  f.run(1.0f);
  // The second fade and the sequence end at the same moment, and the nested tween's completion
  // must come before its parent's.
  EXPECT_EQ(order, (std::vector<char>{'a', 'b', 's'}));
}

// ---- the game's sequences ---------------------------------------------------------------------

TEST(Sequence, GunPartFliesInWithAJumpJoinedByAFullTurn) {
  // Gun skin: a local jump to the origin (power 4, one jump, linear) joined by a rotation to the
  // origin angles over the same time, allowing full turns.
  Fixture f;
  Box part;
  part.position = {1.5f, 0.5f, 4.0f};
  part.euler = {300.0f, 20.0f, 350.0f};
  const glm::vec3 origin{0.0f, 0.5f, 0.0f};
  Sequence s = f.tweens.sequence();
  s.append(f.tweens.jump({&part}, kPosition, origin, 4.0f, 1, 0.5f).ease(Ease::Linear))
      .join(f.tweens.to({&part}, kEuler, glm::vec3(0.0f), 0.5f));
  f.step(0.25f);
  // Half way through a single jump is the top of its arc. Both ends are at y = 0.5, so the power
  // of 4 adds its full height there.
  EXPECT_NEAR(part.position.y, 0.5f + 4.0f, 1e-4f);
  EXPECT_GT(part.euler.x, 0.0f);  // the long way down from 300, not the short way up through 360
  f.step(0.25f);
  EXPECT_EQ(part.position, origin);
  EXPECT_EQ(part.euler, glm::vec3(0.0f));
  EXPECT_FALSE(s.isActive());
}

TEST(Sequence, CurrencyBarCollectCompletesAfterMovingTime) {
  // Currency bar: at once a value tween counts up over movingTime; wait movingTime; run the callback.
  Fixture f;
  const float movingTime = 0.1f * 10 + 0.55f + 0.5f;  // 2.05 s
  std::vector<int> label;
  float now = 0.0f, doneAt = -1.0f;
  Sequence s = f.tweens.sequence();
  s.appendCallback([&] {
     // This tween is started by the callback and is not nested: it runs beside the sequence and
     // adds nothing to its length.
     f.tweens.value(100.0f, 250.0f, movingTime, [&](float v) { label.push_back(int(v)); }).ease(Ease::Linear);
   })
      .appendInterval(movingTime)
      .appendCallback([&] { doneAt = now; });
  const float dt = 1.0f / 60.0f;
  // The limit of 200 steps, about 3.3 seconds, ends the loop even if the callback never runs.
  for (int i = 0; i < 200 && doneAt < 0.0f; ++i) {
    now += dt;
    f.step(dt);
  }
  // The callback can run only in a step, so it may be late by up to one.
  EXPECT_NEAR(doneAt, movingTime, dt);
  // The counter was started from a callback and may finish slightly after the sequence, so it gets
  // a little more time before its last value is read.
  f.run(0.1f);
  ASSERT_FALSE(label.empty());
  EXPECT_EQ(label.back(), 250);
}

TEST(Sequence, CoinFlightBurstsWaitsThenFliesResizesAndFades) {
  // Currency bar: move out over the burst; wait d; then size, alpha and the move to the bar together.
  Fixture f;
  Box coin;
  coin.alpha = 1.0f;
  bool returned = false;
  const float burst = 0.1f, d = 0.3f, flight = 0.55f;
  Sequence s = f.tweens.sequence();
  s.append(f.tweens.to({&coin}, kAnchored, glm::vec2(50, 80), burst).ease(Ease::InOutBack))
      .appendInterval(d)
      .append(f.tweens.to({&coin}, kScale, glm::vec3(0.5f), flight).ease(Ease::Linear))
      .join(f.tweens.to({&coin}, kAlpha, 0.75f, flight).from(1.0f).ease(Ease::Linear))
      .join(f.tweens.to({&coin}, kAnchored, glm::vec2(400, 900), flight).ease(Ease::InOutBack).onComplete([&] {
        returned = true;
      }));
  // The burst takes 0 to 0.1, the wait lasts until 0.4 and the flight until 0.95. The joined
  // tweens all share the flight's start, so they add no length.
  EXPECT_NEAR(s.duration(), burst + d + flight, 1e-6f);
  f.step(0.35f);  // burst over, waiting
  EXPECT_EQ(coin.anchored, glm::vec2(50, 80));
  EXPECT_EQ(coin.scale, glm::vec3(1.0f));
  f.step(0.05f + flight / 2);
  // This step reaches 0.4 and then half of the flight: the scale is midway from 1 to 0.5 and the
  // alpha midway from 1 to 0.75.
  EXPECT_NEAR(coin.scale.x, 0.75f, 1e-4f);
  EXPECT_NEAR(coin.alpha, 0.875f, 1e-4f);
  EXPECT_FALSE(returned);
  f.step(flight / 2);
  EXPECT_EQ(coin.anchored, glm::vec2(400, 900));
  EXPECT_EQ(coin.alpha, 0.75f);
  EXPECT_TRUE(returned);
}

// ---- control ----------------------------------------------------------------------------------

TEST(Sequence, KillStopsEverythingInIt) {
  Fixture f;
  Box a;
  bool done = false;
  Tween inner = fade(f, a, 0.0f, 1.0f);
  Sequence s = f.tweens.sequence();
  s.append(inner).id(21).onComplete([&] { done = true; });
  f.step(0.5f);
  EXPECT_TRUE(inner.isActive());
  EXPECT_TRUE(f.tweens.isTweening(21));
  // The count is of the sequence alone; the tween inside goes with it but is not counted.
  EXPECT_EQ(f.tweens.kill(21), 1);
  EXPECT_FALSE(s.isActive());
  EXPECT_FALSE(inner.isActive());
  f.run(1.0f);
  // Killing leaves the value where it stood, without a jump to the end, and runs no completion.
  EXPECT_NEAR(a.alpha, 0.5f, 1e-5f);
  EXPECT_FALSE(done);
}

TEST(Sequence, CompleteSetsEveryTweenToItsEnd) {
  Fixture f;
  Box a, b;
  bool done = false;
  Sequence s = f.tweens.sequence();
  s.append(fade(f, a, 0.0f, 1.0f)).append(fade(f, b, 0.5f, 1.0f)).onComplete([&] { done = true; });
  f.step(0.25f);
  s.complete();
  EXPECT_EQ(a.alpha, 0.0f);
  // The second fade had not begun at 0.25, yet completing the sequence still puts it on its end
  // value and runs the completion before returning.
  EXPECT_EQ(b.alpha, 0.5f);
  EXPECT_TRUE(done);
}

TEST(Sequence, TargetDyingInsideStopsTheSequenceQuietly) {
  Fixture f;
  Box a, b;
  const engine::ObjectId idA = f.world.make();
  bool done = false;
  Sequence s = f.tweens.sequence();
  // Only this target carries an object id, which lets the engine notice its death. The box itself
  // is a local variable, so its alpha can still be read afterwards.
  s.append(f.tweens.to({&a, idA}, kAlpha, 0.0f, 1.0f).ease(Ease::Linear))
      .join(fade(f, b, 0.0f, 2.0f))
      .onComplete([&] { done = true; });
  f.step(0.5f);
  f.world.destroy(idA);
  f.step(0.5f);
  f.run(3.0f);
  EXPECT_NEAR(a.alpha, 0.5f, 1e-5f);
  // After 0.5 of its 2 seconds this fade had done a quarter, and it stays there although its own
  // target is alive.
  EXPECT_NEAR(b.alpha, 0.75f, 1e-5f);  // the whole sequence stopped with it
  EXPECT_FALSE(done);
  EXPECT_FALSE(s.isActive());
}

TEST(Sequence, RefusesTweensThatStartedOrBelongElsewhere) {
  Fixture f;
  warnings.clear();
  f.tweens.setWarningSink(&collectWarning);
  Box a, b;
  Tween running = fade(f, a, 0.0f, 1.0f);
  // One step is enough to make the tween count as started, and from then on a sequence refuses it.
  f.step(0.1f);
  Sequence s = f.tweens.sequence();
  s.append(running);
  EXPECT_FLOAT_EQ(s.duration(), 0.0f);
  Tween owned = fade(f, b, 0.0f, 1.0f);
  s.append(owned);
  Sequence other = f.tweens.sequence();
  other.append(owned);
  EXPECT_FLOAT_EQ(other.duration(), 0.0f);
  owned.kill();  // nested: only through its sequence
  EXPECT_TRUE(owned.isActive());
  // One warning for each refusal: appending the running tween, appending a tween that already has
  // a sequence, and killing that nested tween directly.
  EXPECT_EQ(warnings.size(), 3u);
}

TEST(Sequence, EndlessTweenInsideASequencePlaysOnce) {
  Fixture f;
  warnings.clear();
  f.tweens.setWarningSink(&collectWarning);
  Box a;
  Sequence s = f.tweens.sequence();
  s.append(fade(f, a, 0.0f, 1.0f).loops(-1));
  // An endless tween would leave no place for whatever follows it, so it counts as a single pass
  // and a warning is given.
  EXPECT_FLOAT_EQ(s.duration(), 1.0f);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST(Sequence, EmptySequenceCompletesAtOnce) {
  Fixture f;
  bool done = false;
  int calls = 0;
  // The handle is dropped at the end of this statement; the engine keeps the sequence and still
  // plays it.
  f.tweens.sequence().appendCallback([&] { ++calls; }).onComplete([&] { done = true; });
  // The sequence has no length, so even a step of zero seconds must run its callback and complete
  // it.
  f.step(0.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(done);
}

}  // namespace
