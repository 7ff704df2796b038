/*
 * Measures text and places its glyphs line by line. Both go through lineWidth, which applies the
 * same kerning and advances as the placing loop, so alignment matches what is placed.
 */
#include "platform/render/text_layout.h"

#include <algorithm>

#include "platform/render/font.h"
#include "platform/render/utf8.h"

namespace engine {

namespace {

// Width in ems of the line that starts at `pos`; leaves `pos` after its line break.
float lineWidth(const Font& font, std::string_view text, std::size_t& pos) {
  float width = 0.0f;
  char32_t previous = 0;
  while (pos < text.size()) {
    const char32_t cp = decodeUtf8(text, pos);
    // decodeUtf8 has already moved `pos` past the break, so the next call starts on the next line.
    if (cp == U'\n') break;
    width += font.kerning(previous, cp) + font.advance(cp);
    previous = cp;
  }
  return width;
}

// Empty text counts as one line, and "a\n" as two.
int lineCount(std::string_view text) { return 1 + int(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

glm::vec2 measureText(const Font& font, std::string_view text, float pixelSize) {
  float widest = 0.0f;
  for (std::size_t pos = 0; pos < text.size();) widest = std::max(widest, lineWidth(font, text, pos));
  return {widest * pixelSize, float(lineCount(text)) * font.lineHeight() * pixelSize};
}

void layoutText(const Font& font, std::string_view text, float pixelSize, const Rect& rect, HAlign hAlign,
                VAlign vAlign, std::vector<PlacedGlyph>& out) {
  const float lineHeight = font.lineHeight() * pixelSize;
  const float blockHeight = float(lineCount(text)) * lineHeight;
  float top = rect.y;
  if (vAlign == VAlign::Middle) top = rect.y + (rect.height - blockHeight) / 2.0f;
  else if (vAlign == VAlign::Bottom) top = rect.y + rect.height - blockHeight;

  float baseline = top + font.ascender() * pixelSize;
  std::size_t pos = 0;
  while (true) {
    // Measured on a copy, because the line's width must be known before its first glyph is placed
    // and `pos` must still be at its start.
    std::size_t measure = pos;
    const float width = lineWidth(font, text, measure) * pixelSize;
    float x = rect.x;
    if (hAlign == HAlign::Center) x = rect.x + (rect.width - width) / 2.0f;
    else if (hAlign == HAlign::Right) x = rect.x + rect.width - width;
    char32_t previous = 0;
    while (pos < text.size()) {
      const char32_t cp = decodeUtf8(text, pos);
      if (cp == U'\n') break;
      x += font.kerning(previous, cp) * pixelSize;
      // A space produces no glyph but still moves `x` and takes part in kerning.
      if (cp != U' ') out.push_back({cp, {x, baseline}});
      x += font.advance(cp) * pixelSize;
      previous = cp;
    }
    // After a trailing break this stops without visiting the empty last line, which blockHeight
    // has still counted.
    if (pos >= text.size()) break;
    baseline += lineHeight;
  }
}

}  // namespace engine
