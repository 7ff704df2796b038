/*
 * Collects a frame's draw lists, copying all text into one string; items keep an offset and a
 * length, which stay right when the string grows and moves.
 */
#include "platform/render/render_frame.h"

namespace engine {

void RenderFrame::clear() {
  meshes.clear();
  labels.clear();
  ui.clear();
  textStorage.clear();
}

TextRange RenderFrame::storeText(std::string_view text) {
  // Measured before the append: with "abc" stored, "de" gets {3, 2}.
  TextRange range{std::uint32_t(textStorage.size()), std::uint32_t(text.size())};
  textStorage.append(text);
  return range;
}

void RenderFrame::addLabel(std::string_view text, const TextLabel& label) {
  TextLabel stored = label;
  stored.text = storeText(text);
  labels.push_back(stored);
}

void RenderFrame::addQuad(const UiQuad& quad, std::optional<Rect> clip) { ui.push_back({quad, clip}); }

void RenderFrame::addText(std::string_view text, const UiText& style, std::optional<Rect> clip) {
  UiText stored = style;
  stored.text = storeText(text);
  ui.push_back({stored, clip});
}

}  // namespace engine
