#pragma once
// Lays text out in pixels: lines split at '\n', each aligned in a rectangle (y grows downwards).
// The same layout serves UI text and, around a zero-sized rectangle, 3D labels.
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/render_frame.h"

namespace engine {

class Font;

struct PlacedGlyph {
  char32_t codepoint = 0;
  glm::vec2 pen{0.0f};  // where the glyph's origin sits on its baseline
};

// The size of the text's block: the widest line by the number of lines times the line height.
glm::vec2 measureText(const Font& font, std::string_view text, float pixelSize);

// Appends one PlacedGlyph per visible code point (no spaces or line breaks) to `out`.
void layoutText(const Font& font, std::string_view text, float pixelSize, const Rect& rect, HAlign hAlign,
                VAlign vAlign, std::vector<PlacedGlyph>& out);

}  // namespace engine
