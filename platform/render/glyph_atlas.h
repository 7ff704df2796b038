#pragma once
// Distance-field glyphs packed into one square single-channel picture, rendered on first use.
// The GPU copy is refreshed by whoever owns it, in the rows takeChanged() names.
// With a cache file, the fields rendered by earlier starts (of this build, with this font file)
// are read from it instead of being rendered again; saveCache() writes the file when new ones were
// rendered since. The cache changes nothing drawn: a glyph is packed when first used, as without it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/font.h"

namespace engine {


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

  explicit GlyphAtlas(const Font& font, std::filesystem::path cacheFile = {});

  const AtlasGlyph& glyph(char32_t codepoint);
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // The rows glyphs were added to since the last call (none: count 0), so a copy elsewhere need
  // refresh only those.
  struct ChangedRows {
    int first = 0, count = 0;
    explicit operator bool() const { return count > 0; }
  };
  ChangedRows takeChanged();
  // Writes the cache file when fields were rendered since it was read or last written.
  void saveCache();

 private:
  AtlasGlyph pack(char32_t codepoint);
  std::string cacheKey() const;
  void loadCache();

  const Font& font_;
  std::filesystem::path cacheFile_;
  std::unordered_map<char32_t, GlyphBitmap> fields_;  // every field rendered or read, for the cache
  bool fieldsAdded_ = false;
  std::vector<std::uint8_t> pixels_;
  std::unordered_map<char32_t, AtlasGlyph> glyphs_;
  int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
  int changedFirst_ = kSize, changedEnd_ = 0;  // rows [first, end) changed since takeChanged()
  bool fullReported_ = false;
};

}  // namespace engine
