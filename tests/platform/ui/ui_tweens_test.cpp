// UI tween bindings on a laid-out canvas: each kind is halfway at half time with a linear ease,
// lands on its end value, and stops quietly when its object is destroyed mid-tween.
#include <glm/gtc/epsilon.hpp>

#include "platform/tween/transform_tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_tweens.h"
#include "tests/platform/ui/ui_fixture.h"

using namespace engine;

namespace {

// A power of two, so the frame times add up without rounding: four frames are exactly half of the
// duration and eight exactly all of it.
constexpr float kFrame = 1.0f / 16.0f;
constexpr float kDuration = 0.5f;  // 8 frames

struct Panel {
  GameObject* object = nullptr;
  RectTransform* rect = nullptr;
  UiImage* image = nullptr;
  CanvasGroup* group = nullptr;
};

// `read` packs any kind of value into a vec4, with zeros in the unused parts, so one test body can
// compare them all. `start` must match what the UiTweens constructor sets up.
struct UiTweenCase {
  const char* name;
  Tween (*make)(TweenEngine&, Panel&);
  glm::vec4 (*read)(const Panel&);
  glm::vec4 start;  // what the panel is made with
  glm::vec4 end;
};

// The group's starting alpha of 1 is its default, as the fixture does not set it. The fade's end
// repeats the starting red, green and blue, so a tween that touched them would fail.
const UiTweenCase kCases[] = {
    {"AnchorPos", [](TweenEngine& e, Panel& p) { return tweens::anchorPos(e, *p.rect, {50, -20}, kDuration); },
     [](const Panel& p) { return glm::vec4(p.rect->anchoredPosition(), 0, 0); }, {10, 20, 0, 0}, {50, -20, 0, 0}},
    {"SizeDelta", [](TweenEngine& e, Panel& p) { return tweens::sizeDelta(e, *p.rect, {200, 150}, kDuration); },
     [](const Panel& p) { return glm::vec4(p.rect->sizeDelta(), 0, 0); }, {100, 50, 0, 0}, {200, 150, 0, 0}},
    {"GraphicColor", [](TweenEngine& e, Panel& p) { return tweens::color(e, *p.image, {0, 0.5f, 1, 0}, kDuration); },
     [](const Panel& p) { return p.image->color(); }, {1, 0.5f, 0, 1}, {0, 0.5f, 1, 0}},
    {"GraphicFadeKeepsTheHue", [](TweenEngine& e, Panel& p) { return tweens::fade(e, *p.image, 0.0f, kDuration); },
     [](const Panel& p) { return p.image->color(); }, {1, 0.5f, 0, 1}, {1, 0.5f, 0, 0}},
    {"GroupFade", [](TweenEngine& e, Panel& p) { return tweens::fade(e, *p.group, 0.25f, kDuration); },
     [](const Panel& p) { return glm::vec4(p.group->alpha(), 0, 0, 0); }, {1, 0, 0, 0}, {0.25f, 0, 0, 0}},
};

class UiTweens : public uitest::UiWorld {
 protected:
  UiTweens() {
    tweenEngine.setCapacity(16, 4);
    useObjectLiveness(tweenEngine);
    // Advances the tweens from inside world.step, as a stage of the frame. Nothing else here
    // updates this engine.
    world.addStageHook(FrameStage::Tweens, [this] {
      tweenEngine.update(world.time().deltaTime(), world.time().unscaledDeltaTime());
    });
    GameObject* canvas = makeCanvas({400, 800});
    panel.object = addRect(canvas, "panel", {.position = {10, 20}, .size = {100, 50}});
    panel.rect = panel.object->GetComponent<RectTransform>();
    panel.image = panel.object->AddComponent<UiImage>();
    panel.image->setColor({1, 0.5f, 0, 1});
    panel.group = panel.object->AddComponent<CanvasGroup>();
  }
  // Used in place of the fixture's step(), whose 1/60 second frames would not land on the half.
  void frames(int count) {
    for (int i = 0; i < count; ++i) world.step(kFrame);
  }

  TweenEngine tweenEngine;
  Panel panel;
};

void expectNear(glm::vec4 actual, glm::vec4 expected) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f))) << "got (" << actual.x << ", " << actual.y << ", "
                                                                    << actual.z << ", " << actual.w << ")";
}

class UiTweenKinds : public UiTweens, public ::testing::WithParamInterface<UiTweenCase> {};

TEST_P(UiTweenKinds, HalfwayAtHalfTimeThenOnTheEnd) {
  const UiTweenCase& c = GetParam();
  ASSERT_EQ(c.read(panel), c.start);
  // Half the time is half the way only with a linear ease, so it is set explicitly.
  c.make(tweenEngine, panel).ease(Ease::Linear);
  frames(4);
  // The anchored position, for example, goes from (10, 20) to (50, -20) and must be near (30, 0)
  // here. The midpoint has a tolerance, while the end value below must be hit exactly.
  expectNear(c.read(panel), (c.start + c.end) * 0.5f);
  frames(4);
  EXPECT_EQ(c.read(panel), c.end);
}

TEST_P(UiTweenKinds, StopsQuietlyWhenItsObjectIsDestroyed) {
  bool completed = false;
  Tween t = GetParam().make(tweenEngine, panel).onComplete([&] { completed = true; });
  frames(2);
  world.Destroy(panel.object);
  // With the two frames before, this runs past the tween's eight, so a tween that outlived its
  // object would have reached its end and set `completed`. The pointers in `panel` must not be
  // used after the Destroy, so only the handle and the flag are checked.
  frames(8);
  EXPECT_FALSE(t.isActive());
  EXPECT_FALSE(completed);
}

INSTANTIATE_TEST_SUITE_P(Ui, UiTweenKinds, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Three frames in, the shake must have moved the panel. After all eight, the exact comparison with
// the start catches any offset left behind, even one from rounding.
TEST_F(UiTweens, AnchorShakeLeavesItsStartAndEndsExactlyOnIt) {
  tweens::shakeAnchorPos(tweenEngine, *panel.rect, kDuration, {30, 30});
  frames(3);
  EXPECT_NE(panel.rect->anchoredPosition(), glm::vec2(10, 20));
  frames(5);
  EXPECT_EQ(panel.rect->anchoredPosition(), glm::vec2(10, 20));
}

}  // namespace
