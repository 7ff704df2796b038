#pragma once
// The game's display font: found through fontconfig by family (a setting), opened with FreeType.
// Metrics are in ems (multiply by the font size); glyphs render as signed distance fields so one
// bitmap serves every size, and outlines come for free.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct FontOptions {
  std::string family = "Lato";
  std::string fallbackFamily = "DejaVu Sans";  // tried when `family` is not installed; empty: none
};

// A glyph's distance field: 128 on the outline, above inside; `spread` pixels each way map to 0..255.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // from the pen to the bitmap's left edge, pixels at the render size
  int top = 0;   // from the baseline up to the bitmap's top edge
  std::vector<std::uint8_t> pixels;  // rows top first, `width` bytes each
};

class Font {
 public:
  // Throws RenderError naming the family when neither it nor the fallback is installed. Which file
  // holds a family is kept in `cacheDir` between starts (font_lookup_cache.h); empty: asked anew.
  explicit Font(const FontOptions& options, const std::filesystem::path& cacheDir = {});
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& family() const { return family_; }
  const std::filesystem::path& file() const { return file_; }

  float ascender() const { return ascender_; }
  float descender() const { return descender_; }  // negative: below the baseline
  float lineHeight() const { return ascender_ - descender_; }
  float advance(char32_t codepoint) const;
  float kerning(char32_t left, char32_t right) const;

  // Renders a glyph's distance field at `pixelSize` with `spread` pixels each side of the outline.
  GlyphBitmap renderDistanceField(char32_t codepoint, int pixelSize, int spread) const;

 private:
  struct FreeType;
  std::unique_ptr<FreeType> ft_;
  std::string family_;
  std::filesystem::path file_;
  float ascender_ = 0.8f;
  float descender_ = -0.2f;
  mutable std::array<float, 128> asciiAdvances_{};
  mutable std::unordered_map<char32_t, float> otherAdvances_;
};

}  // namespace engine
