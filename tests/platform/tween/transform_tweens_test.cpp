// Transform bindings against the real object model: values written through the Transform, and
// safe mode through the engine's object table.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/tween/transform_tweens.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::RotateMode;
namespace tweens = engine::tweens;

// Gives each test its own world and tween engine, and connects the engine to the object table so
// that tweens notice destroyed objects. The engine is declared after the world and is therefore
// destroyed before it.
class TransformTweens : public ::testing::Test {
 protected:
  TransformTweens() : world(std::filesystem::temp_directory_path() / "sg_tween_no_assets", 1) {
    engine.setCapacity(64, 16);
    engine::useObjectLiveness(engine);
  }
  void frame(float dt) {
    // The world steps before the tweens, so a tween update sees the objects as they stand after
    // this frame's step. The same time is passed as scaled and unscaled.
    world.step(dt);
    engine.update(dt, dt);
  }
  void run(float seconds) {
    // A frame of 1/64 s is exact in binary, so the sums carry no rounding error: 0.25 s is exactly
    // 16 frames. The small slack prevents an extra frame when the requested time is itself
    // slightly rounded.
    for (float t = 0.0f; t < seconds - 1e-6f; t += 1.0f / 64.0f) frame(1.0f / 64.0f);
  }

  engine::World world;
  engine::TweenEngine engine;
};

TEST_F(TransformTweens, GunPartFliesBackIntoPlace) {
  GameObject* skin = world.CreateObject("skin");
  GameObject* part = world.CreateObject("part", &skin->transform());
  const glm::vec3 origin{0.2f, 0.5f, -0.3f};
  const glm::vec3 originAngles{0.0f, 90.0f, 0.0f};
  part->transform().setLocalPosition({1.5f, 0.5f, 4.0f});
  part->transform().setLocalEulerAngles({30.0f, 200.0f, 10.0f});
  bool done = false;
  engine::Sequence s = engine.sequence();
  // The joined rotation starts together with the jump and both last 0.5 s, so the sequence
  // completes at 0.5 s. The jump starts and ends at y = 0.5, which puts its peak at 4.5 after 0.25
  // s.
  s.append(tweens::localJump(engine, part->transform(), origin, 4.0f, 1, 0.5f).ease(Ease::Linear))
      .join(tweens::localRotate(engine, part->transform(), originAngles, 0.5f, RotateMode::FullTurns))
      .onComplete([&] { done = true; });
  run(0.25f);
  EXPECT_NEAR(part->transform().localPosition().y, 0.5f + 4.0f, 1e-4f);
  run(0.25f);
  EXPECT_TRUE(done);
  EXPECT_EQ(part->transform().localPosition(), origin);
  const glm::quat expected = glm::quat(glm::radians(originAngles));
  // A quaternion and its negation are the same rotation, so the absolute dot product is compared
  // with 1 rather than the components.
  EXPECT_NEAR(std::abs(glm::dot(part->transform().localRotation(), expected)), 1.0f, 1e-5f);
}

TEST_F(TransformTweens, SingleAxisMoveLeavesTheOtherAxes) {
  GameObject* squad = world.CreateObject("squad");
  squad->transform().setPosition({3.0f, 1.0f, 40.0f});
  tweens::moveX(engine, squad->transform(), 0.0f, 0.5f);
  run(0.25f);
  EXPECT_GT(squad->transform().position().x, 0.0f);
  // Exact equality is intended: a single-axis move must leave y and z as they were.
  EXPECT_EQ(squad->transform().position().z, 40.0f);
  run(0.25f);
  EXPECT_EQ(squad->transform().position(), glm::vec3(0.0f, 1.0f, 40.0f));
}

TEST_F(TransformTweens, RecoilMovesAlongLocalZAndBack) {
  GameObject* gun = world.CreateObject("gun");
  gun->transform().setLocalPosition({0.0f, 0.0f, 1.0f});
  // Two yoyo loops make one trip out and back, 0.05 s each way. Each frame below covers one whole
  // leg, so the first ends at 0.25 and the second back at 1.0.
  tweens::localMoveZ(engine, gun->transform(), 1.0f - 0.75f, 0.05f).loops(2, engine::LoopType::Yoyo);
  frame(0.05f);
  EXPECT_NEAR(gun->transform().localPosition().z, 0.25f, 1e-4f);
  frame(0.05f);
  EXPECT_EQ(gun->transform().localPosition().z, 1.0f);
}

TEST_F(TransformTweens, ScaleAndShortestRotation) {
  GameObject* lane = world.CreateObject("lane");
  lane->transform().setLocalScale(glm::vec3(0.1f));
  tweens::scale(engine, lane->transform(), 1.0f, 0.25f).ease(Ease::OutBack);
  // Without a mode argument the rotation takes the short way: 270 degrees is reached as -90, so
  // half of the 1 s duration shows -45.
  tweens::localRotate(engine, lane->transform(), glm::vec3(0, 0, 270), 1.0f).ease(Ease::Linear);
  run(0.5f);
  EXPECT_EQ(lane->transform().localScale(), glm::vec3(1.0f));
  EXPECT_NEAR(lane->transform().localEulerAngles().z, -45.0f, 1e-2f);
}

TEST_F(TransformTweens, ShakesEndWhereTheyBegan) {
  GameObject* cam = world.CreateObject("camera");
  cam->transform().setLocalPosition({1, 2, 3});
  cam->transform().setLocalEulerAngles({10, 20, 30});
  const glm::quat rotation = cam->transform().localRotation();
  tweens::shakePosition(engine, cam->transform(), 0.5f, glm::vec3(0.5f));
  tweens::shakeRotation(engine, cam->transform(), 0.5f, glm::vec3(0, 0, 15));
  tweens::shakeScale(engine, cam->transform(), 0.5f, glm::vec3(0.2f));
  run(0.25f);
  // Checked halfway, because a shake that never moved anything would also pass the end checks.
  EXPECT_NE(cam->transform().localPosition(), glm::vec3(1, 2, 3));
  run(0.25f);
  EXPECT_EQ(cam->transform().localPosition(), glm::vec3(1, 2, 3));
  EXPECT_NEAR(std::abs(glm::dot(cam->transform().localRotation(), rotation)), 1.0f, 1e-5f);
  EXPECT_EQ(cam->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(TransformTweens, DestroyedObjectStopsItsTweensQuietly) {
  GameObject* copy = world.CreateObject("copy");
  bool done = false;
  // The jump is destroyed at 0.125 s of its 0.5 s, so it is in mid-flight and has writes and a
  // completion still to come.
  engine::Tween t = tweens::localJump(engine, copy->transform(), glm::vec3(0, 0, 5), 5.0f, 1, 0.5f).onComplete([&] {
    done = true;
  });
  run(0.125f);
  world.Destroy(copy);
  run(1.0f);  // the transform is gone; a write would touch freed memory
  EXPECT_FALSE(done);
  EXPECT_FALSE(t.isActive());
}

TEST_F(TransformTweens, KillByTransform) {
  GameObject* badge = world.CreateObject("badge");
  // Both tweens loop without end, so only the kill can remove them. No frame has run yet, which
  // shows that tweens are found by object id from the moment they are made.
  tweens::scale(engine, badge->transform(), 1.1f, 0.5f).loops(-1, engine::LoopType::Yoyo);
  tweens::localRotate(engine, badge->transform(), glm::vec3(0, 0, 15), 1.0f).loops(-1, engine::LoopType::Yoyo);
  EXPECT_TRUE(engine.isTweening(badge->id()));
  EXPECT_EQ(tweens::kill(engine, badge->transform()), 2);
  EXPECT_FALSE(engine.isTweening(badge->id()));
}

}  // namespace
