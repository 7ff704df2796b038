#pragma once
// Distance-field glyphs packed into one square single-channel picture, rendered on first use.
// The GPU copy is refreshed by whoever owns it when takeChanged() says so.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Font;

struct AtlasGlyph {
  glm::vec2 uvMin{0.0f}, uvMax{0.0f};
  glm::vec2 offset{0.0f};  // ems from the pen to the bitmap's top-left corner, y down
  glm::vec2 size{0.0f};    // ems
  bool visible = false;
};

class GlyphAtlas {
 public:
  static constexpr int kRenderSize = 48;  // pixels per em in the atlas
  static constexpr int kSpread = 8;       // pixels of distance each side of an outline
  static constexpr int kSize = 1024;

  explicit GlyphAtlas(const Font& font);

  const AtlasGlyph& glyph(char32_t codepoint);
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // True once after glyphs were added.
  bool takeChanged();

 private:
  AtlasGlyph pack(char32_t codepoint);

  const Font& font_;
  std::vector<std::uint8_t> pixels_;
  std::unordered_map<char32_t, AtlasGlyph> glyphs_;
  int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
  bool changed_ = false;
  bool fullReported_ = false;
};

}  // namespace engine
