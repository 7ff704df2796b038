/*
 * Follows text from UTF-8 bytes to textured triangles: decoding, finding a font, measuring,
 * placing glyphs in a rectangle and turning them into quads through the atlas. Expected sizes and
 * positions are worked out from the font's own metrics, so they hold for whatever glyph shapes the
 * font has. The y axis points down: a baseline lies one ascender below the top edge, or a
 * descender, which is negative, above the bottom edge.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/font.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/render_error.h"
#include "platform/render/text_geometry.h"
#include "platform/render/text_layout.h"
#include "platform/render/utf8.h"

namespace engine {
namespace {

std::u32string decodeAll(std::string_view text) {
  std::u32string out;
  // The loop has no step of its own. decodeUtf8 has to move pos on by at least one byte, for bad
  // input too, or the loop would never end.
  for (std::size_t pos = 0; pos < text.size();) out += decodeUtf8(text, pos);
  return out;
}

TEST(Utf8, DecodesGoodTextAndReplacesEachBadByte) {
  EXPECT_EQ(decodeAll("+5"), U"+5");
  // The literal is split because a hex escape takes in every hex digit after it: "\x972" would be
  // read as one number.
  EXPECT_EQ(decodeAll("\xC3\x97" "2"), U"×2");
  EXPECT_EQ(decodeAll("\xE2\x82\xAC"), U"€");
  EXPECT_EQ(decodeAll("\xF0\x9F\x98\x80"), U"\U0001F600");
  EXPECT_EQ(decodeAll("a\xFF" "b"), U"a\uFFFDb");
  EXPECT_EQ(decodeAll("\xC3"), U"\uFFFD");              // cut short
  EXPECT_EQ(decodeAll("\xC0\xAF"), U"\uFFFD\uFFFD");    // overlong
  EXPECT_EQ(decodeAll("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
}

class FontTest : public ::testing::Test {
 protected:
  // One Font serves the whole suite, made before its first test and deleted after its last, so a
  // test must not leave it changed for the next.
  static void SetUpTestSuite() { font_ = new Font(FontOptions{}); }
  static void TearDownTestSuite() { delete font_; }
  static Font* font_;
};
Font* FontTest::font_ = nullptr;

TEST_F(FontTest, FindsTheDefaultDisplayFamily) {
  EXPECT_EQ(font_->family(), "Lato");
  EXPECT_NE(font_->file().string().find("Lato-Black"), std::string::npos) << font_->file();
  EXPECT_GT(font_->ascender(), 0.0f);
  EXPECT_LT(font_->descender(), 0.0f);
}

TEST(Font, FallsBackAndThenStopsNamingTheFamily) {
  const Font fallback(FontOptions{"No Such Family 42", "DejaVu Sans"});
  EXPECT_EQ(fallback.family(), "DejaVu Sans");
  try {
    Font missing(FontOptions{"No Such Family 42", ""});
    FAIL() << "a missing family must stop";
  } catch (const RenderError& e) {
    EXPECT_NE(std::string(e.what()).find("\"No Such Family 42\""), std::string::npos) << e.what();
  }
}

TEST_F(FontTest, MeasuresWidthByAdvancesAndHeightByLines) {
  const glm::vec2 one = measureText(*font_, "88", 20.0f);
  EXPECT_NEAR(measureText(*font_, "88", 40.0f).x, one.x * 2.0f, 1e-3f);
  EXPECT_NEAR(measureText(*font_, "8888", 20.0f).x, one.x * 2.0f, 1e-3f);
  EXPECT_NEAR(one.y, font_->lineHeight() * 20.0f, 1e-4f);
  const glm::vec2 two = measureText(*font_, "8888\n88", 20.0f);
  // The widest line sets the width and the number of lines sets the height, so the short second
  // line adds height only.
  EXPECT_NEAR(two.x, one.x * 2.0f, 1e-3f);
  EXPECT_NEAR(two.y, one.y * 2.0f, 1e-3f);
  EXPECT_GT(measureText(*font_, "×", 20.0f).x, 0.0f);
  EXPECT_EQ(measureText(*font_, "", 20.0f).x, 0.0f);
}

TEST_F(FontTest, LayoutAlignsEachLineInItsRect) {
  std::vector<PlacedGlyph> glyphs;
  // The rect is x, y, width, height, so it spans 100 to 400 across and 50 to 250 down. Centred
  // text therefore starts at 100 + 300 / 2 - width / 2.
  const Rect rect{100, 50, 300, 200};
  const float width = measureText(*font_, "12", 30.0f).x;
  struct Case { HAlign h; float firstX; };
  for (const Case c : {Case{HAlign::Left, 100.0f}, Case{HAlign::Center, 250.0f - width / 2}, Case{HAlign::Right, 400.0f - width}}) {
    glyphs.clear();
    layoutText(*font_, "12", 30.0f, rect, c.h, VAlign::Top, glyphs);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_NEAR(glyphs[0].pen.x, c.firstX, 1e-3f);
    EXPECT_NEAR(glyphs[0].pen.y, 50.0f + font_->ascender() * 30.0f, 1e-3f);
  }
  glyphs.clear();
  layoutText(*font_, "1 2\n3", 30.0f, rect, HAlign::Left, VAlign::Bottom, glyphs);
  ASSERT_EQ(glyphs.size(), 3u) << "spaces and line breaks place nothing";
  EXPECT_EQ(glyphs[2].codepoint, U'3');
  EXPECT_NEAR(glyphs[2].pen.y, 250.0f + font_->descender() * 30.0f, 1e-3f);
  EXPECT_NEAR(glyphs[2].pen.y - glyphs[0].pen.y, font_->lineHeight() * 30.0f, 1e-3f);
}

TEST_F(FontTest, AtlasGlyphsBecomeQuadsAroundTheirPen) {
  GlyphAtlas atlas(*font_);
  std::vector<PlacedGlyph> glyphs{{U'×', {10, 40}}, {U' ', {30, 40}}};
  std::vector<SpriteVertex> quads;
  appendTextGeometry(atlas, glyphs, 32.0f, {1, 1, 1, 1}, Outline{}, {}, quads);
  ASSERT_EQ(quads.size(), 6u) << "one quad for the visible glyph only";
  // Taking the changed rows also resets them, as the second call below shows. Rows that the first
  // caller does not use are not reported again.
  const GlyphAtlas::ChangedRows rows = atlas.takeChanged();
  EXPECT_TRUE(rows);
  EXPECT_EQ(rows.first, 1) << "the first shelf starts one pixel down";
  EXPECT_LE(rows.count, 2 * GlyphAtlas::kRenderSize) << "one glyph's shelf, not the whole picture";
  EXPECT_FALSE(atlas.takeChanged());
  // The distance field reaches past the outline by its spread on every side.
  const float spread = float(GlyphAtlas::kSpread) * 32.0f / float(GlyphAtlas::kRenderSize);
  EXPECT_LT(quads[0].position.x, 10.0f + spread);
  // The pen's baseline is at y = 40 and smaller values are higher up, so the quad's first corner
  // must lie above the baseline.
  EXPECT_LT(quads[0].position.y, 40.0f);
  EXPECT_GT(quads[2].position.y, 40.0f - spread);
  EXPECT_EQ(quads[0].mode, float(SpriteMode::DistanceField));
  EXPECT_EQ(quads[0].outlineColor, 0u) << "no outline colour when the width is zero";
}

}  // namespace
}  // namespace engine
