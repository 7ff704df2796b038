// Material colour tweens of a MeshRenderer: halfway at half time with a linear ease, on the end
// value after the duration, and stopped quietly when the object is destroyed mid-tween.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/world.h"
#include "platform/scene/mesh_renderer.h"
#include "platform/scene/scene_tweens.h"
#include "platform/tween/transform_tweens.h"

using namespace engine;

namespace {

// One sixteenth is exact in binary floating point, so 4 and 8 frames add up to exactly 0.25 and
// 0.5 seconds, with no rounding to blur the halfway and end checks.
constexpr float kFrame = 1.0f / 16.0f;
constexpr float kDuration = 0.5f;  // 8 frames
constexpr glm::vec4 kStart{1, 0.5f, 0, 1};

// The end is the whole colour expected afterwards, so a fade, which is given only an alpha, lists
// the start's red, green and blue again.
struct MeshTweenCase {
  const char* name;
  Tween (*make)(TweenEngine&, MeshRenderer&);
  glm::vec4 end;
};

const MeshTweenCase kCases[] = {
    {"Color", [](TweenEngine& e, MeshRenderer& r) { return tweens::color(e, r, {0, 0.5f, 1, 0.5f}, kDuration); },
     {0, 0.5f, 1, 0.5f}},
    {"FadeKeepsTheHue", [](TweenEngine& e, MeshRenderer& r) { return tweens::fade(e, r, 0.0f, kDuration); },
     {1, 0.5f, 0, 0}},
};

class MeshTweens : public ::testing::TestWithParam<MeshTweenCase> {
 protected:
  // The tween engine has no clock of its own: the stage hook updates it once in each world step,
  // with that step's times. The hook keeps a pointer to this fixture, which owns the world and so
  // outlives it.
  MeshTweens() {
    tweenEngine.setCapacity(16, 4);
    useObjectLiveness(tweenEngine);
    world.addStageHook(FrameStage::Tweens, [this] {
      tweenEngine.update(world.time().deltaTime(), world.time().unscaledDeltaTime());
    });
    object = world.CreateObject("ghost");
    renderer = object->AddComponent<MeshRenderer>();
    renderer->setColor(kStart);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) world.step(kFrame);
  }

  World world{".", 1};
  TweenEngine tweenEngine;
  GameObject* object = nullptr;
  MeshRenderer* renderer = nullptr;
};

TEST_P(MeshTweens, HalfwayAtHalfTimeThenOnTheEnd) {
  GetParam().make(tweenEngine, *renderer).ease(Ease::Linear);
  frames(4);
  // For the colour case the middle is (0.5, 0.5, 0.5, 0.75); for the fade only alpha moves, to
  // 0.5.
  EXPECT_TRUE(glm::all(glm::epsilonEqual(renderer->color(), (kStart + GetParam().end) * 0.5f, 1e-4f)));
  frames(4);
  EXPECT_EQ(renderer->color(), GetParam().end);
}

TEST_P(MeshTweens, StopsQuietlyWhenItsObjectIsDestroyed) {
  bool completed = false;
  Tween t = GetParam().make(tweenEngine, *renderer).onComplete([&] { completed = true; });
  frames(2);
  world.Destroy(object);
  // Together with the 2 frames before, this runs past the 8 the tween needs, so a tween still
  // alive would have completed. The object and renderer pointers must not be used from here on.
  frames(8);
  EXPECT_FALSE(t.isActive());
  EXPECT_FALSE(completed);
}

INSTANTIATE_TEST_SUITE_P(Scene, MeshTweens, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
