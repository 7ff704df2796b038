// What a canvas puts into the frame: hierarchy order, screen geometry, group alpha, a pressed
// button's look and text sizes, checked on the draw list of the headless renderer.
#include <glm/gtc/quaternion.hpp>

#include "platform/render/null_renderer.h"
#include "platform/scene/mesh_catalog.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "tests/platform/ui/ui_fixture.h"

using namespace engine;

namespace {

// Draws one 400×800 canvas straight into a RenderFrame with the headless renderer and inspects the
// resulting UiQuad and UiText commands. Tests build objects under the canvas, call drawn() and
// compare positions in the list, rectangles in pixels, colours and text sizes. Without a
// CanvasScaler one canvas unit is one pixel here, and an object with default anchors sits centred
// on (200, 400).
class CanvasDraw : public uitest::UiWorld {
 protected:
  // Each call returns a new frame by value. Keep it in a local while holding references to its
  // commands, because they die with the frame.
  RenderFrame drawn() {
    RenderFrame frame;
    canvas->GetComponent<Canvas>()->draw(frame, DrawContext{meshes, &renderer, screen.size()});
    return frame;
  }

  // The declaration order matters: members are initialised from top to bottom, and the catalogue
  // is built from the renderer's meshes.
  NullRenderer renderer;
  MeshCatalog meshes{renderer.meshes()};
  GameObject* canvas = makeCanvas({400, 800});
};

TEST_F(CanvasDraw, DrawsTheTreeInHierarchyOrderWithScreenGeometry) {
  addRect(canvas, "background", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})->AddComponent<UiImage>()->setColor({0, 0, 1, 1});
  GameObject* panel = addRect(canvas, "panel", {.size = {200, 100}});
  panel->AddComponent<CanvasGroup>()->setAlpha(0.5f);
  auto* badge = addRect(panel, "badge", {{1, 1}, {1, 1}, {0, 0}, {0, 0}, {40, 20}})->AddComponent<UiImage>();
  badge->setColor({1, 0, 0, 0.8f});
  badge->transform().setLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
  badge->setFillAmount(0.25f);
  badge->fillMethod = FillMethod::Radial360;
  addRect(canvas, "bare", {});  // no graphic: nothing drawn

  const RenderFrame frame = drawn();
  // Only the background and the badge have a graphic. The panel adds no entry of its own, yet its
  // group still affects the badge below it.
  ASSERT_EQ(frame.ui.size(), 2u);
  const auto& background = std::get<UiQuad>(frame.ui[0].command);
  EXPECT_EQ(background.rect, (Rect{0, 0, 400, 800}));
  EXPECT_EQ(background.color, glm::vec4(0, 0, 1, 1));
  const auto& quad = std::get<UiQuad>(frame.ui[1].command);
  // Pivot (0, 0) on the panel's top-right corner (300, 350 from the top): the quad hangs up from it.
  EXPECT_EQ(quad.rect, (Rect{300, 330, 40, 20}));
  // Layout pivots count y upwards and the draw list counts it downwards, so the bottom-left pivot
  // (0, 0) arrives as (0, 1). The rectangle above is the unrotated one, and the angle travels
  // separately to be applied about this pivot.
  EXPECT_EQ(quad.pivot, glm::vec2(0, 1));
  EXPECT_NEAR(quad.rotation, glm::radians(30.0f), 1e-5f);
  EXPECT_EQ(quad.color, glm::vec4(1, 0, 0, 0.4f)) << "the group's alpha multiplies the colour's";
  EXPECT_EQ(quad.fillAmount, 0.25f);
  EXPECT_EQ(quad.fillMethod, FillMethod::Radial360);
}

TEST_F(CanvasDraw, APressedButtonIsTintedAndShrunkWithItsLabel) {
  GameObject* play = addRect(canvas, "play", {.size = {200, 100}});
  play->AddComponent<UiImage>();
  auto* button = play->AddComponent<Button>();
  auto* label = addRect(play, "label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})->AddComponent<Text>();
  label->setText("PLAY");
  label->fontSize = 40;
  pointer(PointerAction::Down, {200, 400});

  const RenderFrame frame = drawn();
  ASSERT_EQ(frame.ui.size(), 2u);
  const auto& quad = std::get<UiQuad>(frame.ui[0].command);
  EXPECT_EQ(quad.color, button->pressedColor);
  // The centre stays at (200, 400): 200 * 0.95 = 190 puts the left edge at 200 - 95 = 105, and 100
  // * 0.95 = 95 puts the top at 400 - 47.5 = 352.5. The label stretches over the button, so it
  // gets the same rectangle, and its font goes from 40 to 38.
  EXPECT_EQ(quad.rect, (Rect{105, 352.5f, 190, 95})) << "shrunk by 0.95 about its pivot";
  const auto& text = std::get<UiText>(frame.ui[1].command);
  EXPECT_EQ(frame.textOf(text.text), "PLAY");
  EXPECT_FLOAT_EQ(text.pixelSize, 38.0f);
  EXPECT_EQ(text.rect, (Rect{105, 352.5f, 190, 95}));

  pointer(PointerAction::Up, {200, 400});
  EXPECT_EQ(std::get<UiQuad>(drawn().ui[0].command).rect, (Rect{100, 350, 200, 100}));
}

TEST_F(CanvasDraw, TextScalesWithTheCanvasAndCarriesItsOutline) {
  canvas->AddComponent<CanvasScaler>();  // 400×800 shows the 1080×1920 reference at 0.37 px per unit
  auto* label = addRect(canvas, "label", {.size = {1080, 200}})->AddComponent<Text>();
  label->setText("LEVEL 1");
  label->fontSize = 100;
  label->alignment = TextAlignment::UpperLeft;
  label->outlineWidth = 6;
  label->outlineColor = {0, 0, 0, 0.5f};

  const RenderFrame frame = drawn();
  ASSERT_EQ(frame.ui.size(), 1u);
  const auto& text = std::get<UiText>(frame.ui[0].command);
  // The width sets the scale: 400 / 1080 is about 0.370, whereas the height would give 800 / 1920,
  // about 0.417. Font size 100 becomes about 37 px and the outline of 6 about 2.2 px.
  const float scale = 400.0f / 1080.0f;
  EXPECT_NEAR(text.pixelSize, 100 * scale, 1e-3f);
  EXPECT_NEAR(text.outline.width, 6 * scale, 1e-3f);
  EXPECT_EQ(text.outline.color.a, 0.5f);
  EXPECT_EQ(text.hAlign, HAlign::Left);
  EXPECT_EQ(text.vAlign, VAlign::Top);
  EXPECT_NEAR(text.rect.width, 400, 1e-3f);
}

struct TextScaleCase {
  const char* name;
  float textScale;
  glm::vec2 boxPerNeeded;  // the box's size over what the text needs at its designed size
  // Expected factor on the font size of 40: the smallest of the text scale and the two box ratios,
  // but not under 1 unless fitToBox is set.
  float drawnPerDesigned;
  bool fitToBox = false;
};

class TextScales : public CanvasDraw, public ::testing::WithParamInterface<TextScaleCase> {};

// The box is derived from what the renderer measures for the same string and size, so the cases
// hold whatever the font's real metrics are.
TEST_P(TextScales, GrowALabelAsFarAsItsBoxAllowsAndShrinkOnlyAFittedOne) {
  const TextScaleCase& c = GetParam();
  const glm::vec2 needed = renderer.measureText("LEVEL 12", 40);
  auto* label = addRect(canvas, "label", {.size = needed * c.boxPerNeeded})->AddComponent<Text>();
  label->setText("LEVEL 12");
  label->fontSize = 40;
  label->fitToBox = c.fitToBox;
  screen.setTextScale(c.textScale);
  const RenderFrame frame = drawn();
  ASSERT_EQ(frame.ui.size(), 1u);
  EXPECT_NEAR(std::get<UiText>(frame.ui[0].command).pixelSize, 40 * c.drawnPerDesigned, 0.05f);
}

// In AsTallAsTheBoxAllows the scale asks for 1.25 and the box leaves 3 across but 1.1 down, so 40
// is drawn as 44. A width ratio of 0.8 leaves a plain label at 40 and brings a fitted one down to
// 32.
INSTANTIATE_TEST_SUITE_P(
    Table, TextScales,
    ::testing::Values(TextScaleCase{"DesignedSizeAtOne", 1.0f, {3, 3}, 1.0f},
                      TextScaleCase{"FullScaleInARoomyBox", 1.5f, {3, 3}, 1.5f},
                      TextScaleCase{"AsWideAsTheBoxAllows", 1.5f, {1.2f, 3}, 1.2f},
                      TextScaleCase{"AsTallAsTheBoxAllows", 1.25f, {3, 1.1f}, 1.1f},
                      TextScaleCase{"NeverBelowDesignedInATightBox", 1.5f, {0.8f, 3}, 1.0f},
                      TextScaleCase{"OutOfRangeScaleReadsAsOne", 7.0f, {3, 3}, 1.0f},
                      TextScaleCase{"AFittedLabelShrinksToItsBox", 1.0f, {0.8f, 3}, 0.8f, true},
                      TextScaleCase{"AFittedLabelInRoomKeepsItsSize", 1.0f, {3, 3}, 1.0f, true},
                      TextScaleCase{"AFittedLabelGrowsLikeAnyOther", 1.5f, {1.2f, 3}, 1.2f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasDraw, SpritesAreRasterisedAtTheirShownSizeAndMissingOnesDrawPlain) {
  auto* coin = addRect(canvas, "coin", {.size = {128, 128}})->AddComponent<UiImage>();
  coin->setSprite("sprites/circle.svg");
  auto* broken = addRect(canvas, "broken", {.size = {64, 64}})->AddComponent<UiImage>();
  broken->setSprite("sprites/no_such_sprite.svg");

  const RenderFrame frame = drawn();
  ASSERT_EQ(frame.ui.size(), 2u);
  const TextureId texture = std::get<UiQuad>(frame.ui[0].command).texture;
  ASSERT_FALSE(texture.isNone());
  EXPECT_EQ(renderer.textureSize(texture), glm::ivec2(128, 128));
  // A sprite that cannot be read still leaves a quad in the list, just without a texture, so the
  // object keeps its place and colour.
  EXPECT_TRUE(std::get<UiQuad>(frame.ui[1].command).texture.isNone());
  EXPECT_EQ(std::get<UiQuad>(drawn().ui[0].command).texture, texture) << "the raster is reused";
}

TEST_F(CanvasDraw, ARawImageShowsItsTextureOnlyOnceItHasOne) {
  auto* picture = addRect(canvas, "gun", {.size = {200, 200}})->AddComponent<RawImage>();
  EXPECT_TRUE(drawn().ui.empty());
  const TextureId texture = renderer.targetTexture(renderer.createRenderTarget(256, 256));
  picture->setTexture(texture);
  const RenderFrame frame = drawn();
  ASSERT_EQ(frame.ui.size(), 1u);
  EXPECT_EQ(std::get<UiQuad>(frame.ui[0].command).texture, texture);
  // The rectangle follows the layout size of 200, not the 256 px of the texture.
  EXPECT_EQ(std::get<UiQuad>(frame.ui[0].command).rect, (Rect{100, 300, 200, 200}));
}

TEST_F(CanvasDraw, TextMeasuresWithTheFontOrEstimatesHeadless) {
  auto* label = addRect(canvas, "label", {})->AddComponent<Text>();
  label->fontSize = 100;
  label->setText("AB\nCDE");
  // A null renderer means nothing can measure glyphs, so the size is estimated from the character
  // count: "CDE" is the longest line, 3 * 0.55 * 100 = 165 wide, and two lines are 240 high.
  const glm::vec2 estimate = label->preferredSize(nullptr);
  EXPECT_NEAR(estimate.x, 3 * 55, 1e-3f) << "0.55 em a character on the longest line";
  EXPECT_NEAR(estimate.y, 2 * 120, 1e-3f) << "1.2 em a line";
  const glm::vec2 measured = label->preferredSize(&renderer);
  EXPECT_GT(measured.x, 100);
  EXPECT_EQ(measured, renderer.measureText("AB\nCDE", 100));
  label->setText("");
  // Empty text takes no room at all, not even the height of one line.
  EXPECT_EQ(label->preferredSize(&renderer), glm::vec2(0, 0));
}

}  // namespace
