#include "platform/render/glyph_atlas.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/render/font.h"

namespace engine {

GlyphAtlas::GlyphAtlas(const Font& font) : font_(font), pixels_(std::size_t(kSize) * kSize, 0) {}

const AtlasGlyph& GlyphAtlas::glyph(char32_t codepoint) {
  if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
  return glyphs_.emplace(codepoint, pack(codepoint)).first->second;
}

bool GlyphAtlas::takeChanged() {
  const bool changed = changed_;
  changed_ = false;
  return changed;
}

// Shelf packing: glyphs left to right on rows as tall as their tallest, one pixel apart.
AtlasGlyph GlyphAtlas::pack(char32_t codepoint) {
  const GlyphBitmap bitmap = font_.renderDistanceField(codepoint, kRenderSize, kSpread);
  if (bitmap.width == 0 || bitmap.height == 0) return {};
  if (shelfX_ + bitmap.width + 1 > kSize) {
    shelfX_ = 1;
    shelfY_ += shelfHeight_ + 1;
    shelfHeight_ = 0;
  }
  if (bitmap.width + 2 > kSize || shelfY_ + bitmap.height + 1 > kSize) {
    if (!fullReported_) spdlog::warn("[Text] The glyph atlas is full; further new characters are not drawn");
    fullReported_ = true;
    return {};
  }
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(bitmap.pixels.begin() + row * bitmap.width, bitmap.width,
                pixels_.begin() + (std::size_t(shelfY_ + row) * kSize + shelfX_));
  }
  const float em = float(kRenderSize);
  AtlasGlyph glyph;
  glyph.uvMin = glm::vec2(shelfX_, shelfY_) / float(kSize);
  glyph.uvMax = glm::vec2(shelfX_ + bitmap.width, shelfY_ + bitmap.height) / float(kSize);
  glyph.offset = glm::vec2(float(bitmap.left), -float(bitmap.top)) / em;
  glyph.size = glm::vec2(bitmap.width, bitmap.height) / em;
  glyph.visible = true;
  shelfX_ += bitmap.width + 1;
  shelfHeight_ = std::max(shelfHeight_, bitmap.height);
  changed_ = true;
  return glyph;
}

}  // namespace engine
