// Anchored rectangles on screens of several shapes, the canvas scaler and the safe area.
#include <glm/gtc/quaternion.hpp>

#include <functional>

#include "platform/ui/aspect_ratio_fitter.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_image.h"
#include "tests/platform/ui/ui_fixture.h"

using namespace engine;
using uitest::RectSpec;
using uitest::UiWorld;

namespace {

// Test cases show by their names in test listings.
template <class Case>
  requires requires(const Case& c) { c.name; }
// GoogleTest finds this overload by argument-dependent lookup, so it has to sit in the same
// namespace as the case structs. The constraint limits it to types with a `name`, leaving other
// parameter types to the default printer.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// One row of the table: `shape` is given in canvas terms with y up, `expected` in screen pixels
// with y down. The positional braces below fill RectSpec in the order anchorMin, anchorMax, pivot,
// position, size.
struct AnchorCase {
  const char* name;
  glm::vec2 screen;
  RectSpec shape;
  Rect expected;  // screen pixels, origin top-left
};

class AnchorLayout : public uitest::UiWorld, public ::testing::WithParamInterface<AnchorCase> {};

// Goes through the screen query instead of reading the transform, so the flip from y up to y down
// is covered too.
TEST_P(AnchorLayout, PlacesTheRectangleOnScreen) {
  const AnchorCase& c = GetParam();
  GameObject* canvas = makeCanvas(c.screen);
  GameObject* element = addRect(canvas, "element", c.shape);
  step();
  const Rect r = screenRectOf(element);
  EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
  EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
  EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
  EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
}

// Worked for TopRightCornerInset: the anchor is (400, 800), the pivot lands on (390, 780), so the
// left edge is 390 - 100 = 290 and the top is 800 - 780 = 20 below the screen's top. Worked for
// AnchorSpanWithACornerPivot: the anchors span 200×400 from (100, 200), the zero size adds
// nothing, and the offset moves the lower-left corner to (110, 210), so the top edge at 610 is 190
// from the top.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorLayout,
    ::testing::Values(
        AnchorCase{"CentredOnThePivot", {400, 800}, {.size = {100, 50}}, {150, 375, 100, 50}},
        AnchorCase{"TopRightCornerInset", {400, 800}, {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}}, {290, 20, 100, 50}},
        AnchorCase{"StretchedWithPadding", {300, 600}, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}}, {20, 20, 260, 560}},
        AnchorCase{"BottomBarAbovetheEdge", {500, 1000}, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 100}}, {0, 870, 500, 100}},
        AnchorCase{"LeftMiddleOnALandscapeScreen", {640, 480}, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {15, 0}, {80, 40}}, {15, 220, 80, 40}},
        AnchorCase{"AnchorSpanWithACornerPivot", {400, 800}, {{0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {10, 10}, {0, 0}}, {110, 190, 200, 400}}),
    [](const auto& info) { return std::string(info.param.name); });

// rect() is local and measured from the pivot, hence the negative corner of the centred panel. The
// badge's centre is the panel's top-right corner, (350, 600) with y up, which is 200 from the top.
TEST_F(UiWorld, ChildrenFollowTheirParentsRectangleScaleAndRotation) {
  GameObject* canvas = makeCanvas({400, 800});
  GameObject* panel = addRect(canvas, "panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -400}});  // 300×400, centred
  addRect(panel, "badge", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {20, 20}});        // on its top-right corner
  step();
  EXPECT_EQ(panel->GetComponent<RectTransform>()->rect(), (UiRect{-150, -200, 300, 400}));
  EXPECT_EQ(*rectCenterOnScreen(world, "Canvas/panel/badge"), glm::vec2(350, 200));

  // Scale and rotation are set on the transform itself, not on the RectTransform, and the next
  // layout has to keep them and carry them down to the child.
  panel->transform().setLocalScale({0.5f, 0.5f, 1});
  panel->transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  step();
  // Half the corner offset (150, 200), turned a quarter counter-clockwise: (-100, 75) with y up.
  const glm::vec2 centre = *rectCenterOnScreen(world, "Canvas/panel/badge");
  // The offset is applied around the panel's pivot at (200, 400). Screen y runs down, so the
  // upward 75 is subtracted.
  EXPECT_NEAR(centre.x, 200 - 100, 1e-3f);
  EXPECT_NEAR(centre.y, 400 - 75, 1e-3f);
}

// The anchor is the lower-right corner (400, 0), so an offset of (-50, 60) puts the pivot at (350,
// 60). The position of a transform is its pivot, which here is also the centre.
TEST_F(UiWorld, LayoutWritesScreenPixelsIntoTheTransforms) {
  GameObject* canvas = makeCanvas({400, 800});
  GameObject* element = addRect(canvas, "element", {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-50, 60}, {100, 100}});
  step();
  EXPECT_EQ(glm::vec2(element->transform().position()), glm::vec2(350, 60)) << "world = pixels, origin lower-left";
  // A tween of anchoredPosition moves the world position at once, without waiting for a layout.
  element->GetComponent<RectTransform>()->setAnchoredPosition({-100, 60});
  // No step comes before this check: 400 - 100 = 300 must already be there when the setter
  // returns.
  EXPECT_EQ(glm::vec2(element->transform().position()), glm::vec2(300, 60));
}

TEST_F(UiWorld, AReparentKeepingTheWorldPositionIsTakenIntoAnchoredPosition) {
  GameObject* canvas = makeCanvas({400, 800});
  GameObject* left = addRect(canvas, "left", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {200, 200}});
  GameObject* right = addRect(canvas, "right", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {200, 200}});
  // The left panel's centre is (100, 400), so the coin starts at world (110, 420).
  GameObject* coin = addRect(left, "coin", {.position = {10, 20}, .size = {40, 40}});
  step();
  const Rect before = screenRectOf(coin);
  // The `true` keeps the world position, so the anchored position has to be worked out anew from
  // the new parent: 110 - 300 = -190.
  coin->transform().setParent(&right->transform(), true);
  // Its world position stayed, so relative to its new parent's centre (300, 400) it sits at (-190, 20).
  EXPECT_EQ(coin->GetComponent<RectTransform>()->anchoredPosition(), glm::vec2(-190, 20));
  // A layout after the reparent must start from the new anchored position. If it used the old (10,
  // 20), the coin would jump to (310, 420).
  step();
  EXPECT_EQ(screenRectOf(coin), before);
  EXPECT_EQ(coin->GetComponent<RectTransform>()->anchoredPosition(), glm::vec2(-190, 20));
}

TEST_F(UiWorld, TheCanvasFollowsAResizedScreen) {
  GameObject* canvas = makeCanvas({400, 800});
  GameObject* corner = addRect(canvas, "corner", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}});
  step();
  EXPECT_EQ(screenRectOf(corner), (Rect{350, 0, 50, 50}));
  // Only the screen is told about the new size. The next step has to notice it and move the
  // corner's left edge from 400 - 50 to 600 - 50.
  screen.setSize({600, 900});
  step();
  EXPECT_EQ(screenRectOf(corner), (Rect{550, 0, 50, 50}));
}

struct ScaleCase {
  const char* name;
  CanvasScaling scaling;
  glm::vec2 screen;
  float expected;
};

class ScalerMaths : public ::testing::TestWithParam<ScaleCase> {};

// The scale factor is a plain function of the settings and the screen size, so these cases need no
// world or canvas.
TEST_P(ScalerMaths, GivesPixelsPerCanvasUnit) {
  EXPECT_NEAR(canvasScaleFactor(GetParam().scaling, GetParam().screen), GetParam().expected, 1e-4f);
}

// The defaults: Expand against a 1080×1920 reference, which takes the smaller of the width and
// height ratios so that the whole reference area fits.
constexpr CanvasScaling kExpand{};
constexpr CanvasScaling kMatchHalf{UiScaleMode::ScaleWithScreenSize, {1080, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0.5f};
constexpr CanvasScaling kMatchWidth{UiScaleMode::ScaleWithScreenSize, {1080, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0.0f};
constexpr CanvasScaling kShrink{UiScaleMode::ScaleWithScreenSize, {1080, 1920}, ScreenMatchMode::Shrink};
// With a constant pixel size the last value, 2, is the result whatever the screen. The reference
// size and match mode play no part.
constexpr CanvasScaling kPixels{UiScaleMode::ConstantPixelSize, {1080, 1920}, ScreenMatchMode::Expand, 0.5f, 2.0f};

// On 1920×1080 the ratios are 1920 / 1080 = 1.7778 and 1080 / 1920 = 0.5625: Expand takes the
// smaller, Shrink the larger. Blending in logarithms gives a geometric mean at one half: ratios 1
// and 1.25 give sqrt(1.25) = 1.118, not 1.125. An empty screen would give a ratio of 0, so it
// yields 1 instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScalerMaths,
    ::testing::Values(ScaleCase{"ExpandAtTheReference", kExpand, {1080, 1920}, 1.0f},
                      ScaleCase{"ExpandOnTheDefaultWindow", kExpand, {540, 960}, 0.5f},
                      ScaleCase{"ExpandOnATallerPhoneKeepsTheWidth", kExpand, {1080, 2400}, 1.0f},
                      ScaleCase{"ExpandOnALandscapeWindowKeepsTheHeight", kExpand, {1920, 1080}, 0.5625f},
                      ScaleCase{"MatchHalfBlendsLogarithmically", kMatchHalf, {1080, 2400}, 1.118034f},
                      ScaleCase{"MatchWidthFollowsTheWidth", kMatchWidth, {540, 1920}, 0.5f},
                      ScaleCase{"ShrinkTakesTheLargerRatio", kShrink, {1920, 1080}, 1.777778f},
                      ScaleCase{"ConstantPixelSize", kPixels, {333, 777}, 2.0f},
                      ScaleCase{"AnEmptyScreenStaysAtOne", kExpand, {0, 0}, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The scale is 540 / 1080 = 0.5. The badge's 100 units become 50 pixels and its insets of 20 and
// 40 become 10 and 20, so its left edge is 540 - 10 - 50 = 480.
TEST_F(UiWorld, AScaledCanvasHasTheReferenceSizeOnAPortraitWindow) {
  GameObject* canvas = makeCanvas({540, 960}, true);
  GameObject* badge = addRect(canvas, "badge", {{1, 1}, {1, 1}, {1, 1}, {-20, -40}, {100, 100}});
  step();
  EXPECT_EQ(canvas->GetComponent<Canvas>()->size(), glm::vec2(1080, 1920));
  EXPECT_EQ(screenRectOf(badge), (Rect{480, 20, 50, 50}));
}

TEST(SafeArea, IsTheWholeScreenUntilInsetsAreSet) {
  UiScreen screen;
  screen.setSize({1080, 2340});
  EXPECT_EQ(screen.safeArea(), (UiRect{0, 0, 1080, 2340}));
  EXPECT_EQ(screen.safeAnchorMin(), glm::vec2(0, 0));
  EXPECT_EQ(screen.safeAnchorMax(), glm::vec2(1, 1));
  // The second inset is the top and the fourth the bottom. The area's origin is lower-left, so y
  // is the bottom inset and the height is 2340 - 90 - 60 = 2190.
  screen.setSafeInsets(0, 90, 0, 60);
  EXPECT_EQ(screen.safeArea(), (UiRect{0, 60, 1080, 2190}));
  screen.setSize({1080, 2400});
  EXPECT_EQ(screen.safeArea(), (UiRect{0, 60, 1080, 2250})) << "insets follow a new size";
}

TEST_F(UiWorld, ARectangleOnTheSafeAnchorsCoversTheSafeArea) {
  GameObject* canvas = makeCanvas({1080, 2340});
  screen.setSafeInsets(0, 90, 0, 60);
  // The anchors are copied as fractions of the screen here, so the size and the insets must be set
  // first; later insets would not reach this rectangle. Turning 60 / 2340 back into pixels rounds,
  // hence the looser tolerance below.
  GameObject* safe = addRect(canvas, "safe", {screen.safeAnchorMin(), screen.safeAnchorMax(), {0.5f, 0.5f}, {0, 0}, {0, 0}});
  step();
  const Rect r = screenRectOf(safe);
  EXPECT_NEAR(r.y, 90, 1e-2f);
  EXPECT_NEAR(r.height, 2190, 1e-2f);
  EXPECT_NEAR(r.width, 1080, 1e-2f);
}

struct FitCase {
  const char* name;
  AspectMode mode;
  glm::vec2 size;      // sizeDelta, centre anchors
  glm::vec2 expected;  // own size in a 400×800 parent
};

class AspectFit : public uitest::UiWorld, public ::testing::WithParamInterface<FitCase> {};

// The ratio is width over height. Centre anchors make sizeDelta the whole size, and the fitter
// must leave the picture centred.
TEST_P(AspectFit, KeepsTheRatio) {
  GameObject* canvas = makeCanvas({400, 800});
  GameObject* picture = addRect(canvas, "picture", {.size = GetParam().size});
  auto* fitter = picture->AddComponent<AspectRatioFitter>();
  fitter->aspectMode = GetParam().mode;
  fitter->aspectRatio = 2.0f;
  step();
  EXPECT_EQ(picture->GetComponent<RectTransform>()->size(), GetParam().expected);
  EXPECT_EQ(*rectCenterOnScreen(world, "Canvas/picture"), glm::vec2(200, 400));
}

// The 10 in each row is a side the fitter has to overwrite. In a 400×800 parent, fitting is bound
// by the width, 400×200, while enveloping must fill the height, so the width grows to 1600 and
// overhangs the sides.
INSTANTIATE_TEST_SUITE_P(Cases, AspectFit,
                         ::testing::Values(FitCase{"WidthControlsHeight", AspectMode::WidthControlsHeight, {300, 10}, {300, 150}},
                                           FitCase{"HeightControlsWidth", AspectMode::HeightControlsWidth, {10, 100}, {200, 100}},
                                           FitCase{"FitInParent", AspectMode::FitInParent, {10, 10}, {400, 200}},
                                           FitCase{"EnvelopeParent", AspectMode::EnvelopeParent, {10, 10}, {1600, 800}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Headless, nothing reads through the queries: a step alone must leave the UI Transforms and the
// buttons' tints as a full layout would, after changes that reach past what their setter writes.
// `badge`, a button, sits on the top-right corner of `panel`, a 200×100 rectangle in the middle.
struct FollowScene {
  GameObject& panel;
  GameObject& badge;
  UiScreen& screen;
  // The changes are lambdas without captures, so that they convert to plain function pointers. A
  // step in the middle of a change therefore has to come in through the scene.
  std::function<void()> step;
};

struct FollowCase {
  const char* name;
  void (*change)(FollowScene& scene);  // after a first step
  glm::vec2 badgeCentre;               // world position: pixels with the origin lower-left
  bool disabledTint;
};

class StepFollows : public UiWorld, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(StepFollows, TheTransformsAndTintsWithoutAnyQuery) {
  const FollowCase& c = GetParam();
  GameObject* canvas = makeCanvas({400, 800});
  GameObject* panel = addRect(canvas, "panel", {.size = {200, 100}});
  GameObject* badge = addRect(panel, "badge", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {20, 20}});
  const auto* image = badge->AddComponent<UiImage>();
  const auto* button = badge->AddComponent<Button>();
  step();
  // The starting point for every case: the panel's centre (200, 400) plus half its size, (100,
  // 50).
  ASSERT_EQ(glm::vec2(badge->transform().position()), glm::vec2(300, 450));
  FollowScene scene{*panel, *badge, screen, [this] { step(); }};
  c.change(scene);
  step();
  // Read straight from the transform, since a query might bring the layout up to date and hide a
  // step that failed to.
  EXPECT_EQ(glm::vec2(badge->transform().position()), c.badgeCentre);
  EXPECT_EQ(image->tint(), c.disabledTint ? button->disabledColor : button->normalColor);
}

// Resizing the panel to 300×200 puts its corner at (200 + 150, 400 + 100). The 600×900 screen
// moves the panel's centre to (300, 450) and the corner to (400, 500). The fitter makes the height
// equal to the width of 200, so only y changes, to 400 + 100.
INSTANTIATE_TEST_SUITE_P(
    Changes, StepFollows,
    ::testing::Values(
        FollowCase{"TheParentResized",
                   [](FollowScene& s) { s.panel.GetComponent<RectTransform>()->setSizeDelta({300, 200}); },
                   {350, 500}, false},
        FollowCase{"TheParentResizedWhileTheChildWasHidden",
                   [](FollowScene& s) {
                     s.badge.SetActive(false);
                     s.panel.GetComponent<RectTransform>()->setSizeDelta({300, 200});
                     // This step lays out the resized parent while the badge is inactive. Without
                     // it the resize and the reactivation would reach the same layout, and a badge
                     // left stale by being hidden would not be tested.
                     s.step();
                     s.badge.SetActive(true);
                   },
                   {350, 500}, false},
        FollowCase{"TheScreenResized", [](FollowScene& s) { s.screen.setSize({600, 900}); }, {400, 500}, false},
        FollowCase{"AFitterSwitchedOnOnTheParent",
                   [](FollowScene& s) {
                     auto* fitter = s.panel.AddComponent<AspectRatioFitter>();
                     fitter->aspectMode = AspectMode::WidthControlsHeight;
                     fitter->aspectRatio = 1.0f;
                   },
                   {300, 500}, false},
        FollowCase{"TheButtonMadeNonInteractable",
                   [](FollowScene& s) { s.badge.GetComponent<Button>()->setInteractable(false); }, {300, 450}, true},
        FollowCase{"AGroupAboveMadeNonInteractable",
                   [](FollowScene& s) { s.panel.AddComponent<CanvasGroup>()->setInteractable(false); }, {300, 450},
                   true},
        FollowCase{"TheGroupAboveSwitchedOffAgain",
                   [](FollowScene& s) {
                     auto* group = s.panel.AddComponent<CanvasGroup>();
                     group->setInteractable(false);
                     // Lets the badge take the disabled tint first, so the case proves that it is
                     // taken back. The group stays non-interactable; switching the component off
                     // is what must end its effect.
                     s.step();
                     group->setEnabled(false);
                   },
                   {300, 450}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
