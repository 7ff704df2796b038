/*
 * Measures a label, chooses the font size that suits its box and hands the text to the frame. emit
 * takes the size from drawnFontSize, which relies on preferredSize, and that measures with the
 * renderer or falls back to an estimate when there is none. Sizes stay in canvas units until emit
 * multiplies them by the placement's scale.
 */
#include "platform/ui/text.h"

#include <algorithm>

#include "platform/render/renderer.h"
#include "platform/render/utf8.h"
#include "platform/ui/graphic_reflect.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_element.h"

namespace engine {

namespace {

// Headless estimates for a bold display font, in ems.
constexpr float kEstimatedAdvance = 0.55f;
constexpr float kEstimatedLineHeight = 1.2f;

// Counts decoded characters, not bytes, and takes the longest line. "AB\nC" at size 10 gives 2 ×
// 0.55 × 10 = 11 wide and 2 × 1.2 × 10 = 24 high.
glm::vec2 estimateTextSize(std::string_view text, float size) {
  std::size_t widest = 0, current = 0, lines = 1;
  for (std::size_t pos = 0; pos < text.size();) {
    // decodeUtf8 moves pos forward; the loop has no other step.
    if (decodeUtf8(text, pos) == U'\n') {
      ++lines;
      current = 0;
    } else {
      widest = std::max(widest, ++current);
    }
  }
  return {float(widest) * kEstimatedAdvance * size, float(lines) * kEstimatedLineHeight * size};
}

HAlign horizontalOf(TextAlignment a) {
  // TextAlignment lists three columns for each of three rows, so the remainder is the column and
  // the quotient in verticalOf the row: LowerRight is 8, giving 2 and 2. Reordering the enum
  // breaks both.
  switch (int(a) % 3) {
    case 0: return HAlign::Left;
    case 2: return HAlign::Right;
    default: return HAlign::Center;
  }
}

VAlign verticalOf(TextAlignment a) {
  switch (int(a) / 3) {
    case 0: return VAlign::Top;
    case 2: return VAlign::Bottom;
    default: return VAlign::Middle;
  }
}

}  // namespace

void Text::Reflect(TypeBuilder<Text>& t) {
  GraphicFields<Text>::reflect(t);
  t.field("text", &Text::text_)
      .field("fontSize", &Text::fontSize)
      .field("alignment", &Text::alignment)
      .field("outlineColor", &Text::outlineColor)
      .field("outlineWidth", &Text::outlineWidth)
      .field("fitToBox", &Text::fitToBox);
}

glm::vec2 Text::preferredSize(const Renderer* renderer) const {
  if (text_.empty()) return {0.0f, 0.0f};
  return renderer ? renderer->measureText(text_, fontSize) : estimateTextSize(text_, fontSize);
}

float Text::drawnFontSize(const Renderer* renderer, glm::vec2 box, float textScale) const {
  const float scale = textScale > 1.0f ? textScale : 1.0f;
  if ((scale == 1.0f && !fitToBox) || text_.empty() || fontSize <= 0.0f) return fontSize;
  const glm::vec2 needed = preferredSize(renderer);
  // Starts at the largest growth allowed and is lowered by each side. Text needing 160 by 48 in a
  // box of 200 by 60 under a scale of 1.5 gets 1.25.
  float fits = scale;
  if (needed.x > 0.0f) fits = std::min(fits, box.x / needed.x);
  if (needed.y > 0.0f) fits = std::min(fits, box.y / needed.y);
  // A box of no size (text laid over its parent by position only) is nothing to fit.
  if (fitToBox && box.x > 0.0f && box.y > 0.0f) return fontSize * fits;
  // Without fitToBox, or with an empty box, a factor below 1 is raised to 1.
  return fontSize * std::max(fits, 1.0f);
}

void Text::emit(const UiDrawContext& ctx, const UiElement& element) const {
  const glm::vec4 color = drawColor(element.alpha);
  if (text_.empty() || color.a <= 0.0f) return;
  const float scale = element.drawPlacement.scale().y;
  UiText style;
  style.rect = screenRectFor(element.drawPlacement, element.localRect, ctx.screenHeight);
  const glm::vec2 box{element.localRect.width, element.localRect.height};
  style.pixelSize = drawnFontSize(ctx.renderer, box, ctx.textScale) * scale;
  style.hAlign = horizontalOf(alignment);
  style.vAlign = verticalOf(alignment);
  style.color = color;
  if (outlineWidth > 0.0f) {
    // The outline fades with the text.
    glm::vec4 outline = outlineColor * tint();
    outline.a *= color.a;
    style.outline = Outline{outline, outlineWidth * scale};
  }
  ctx.frame.addText(text_, style);
}

}  // namespace engine
