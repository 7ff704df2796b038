/*
 * Turns a family name into an open FreeType face, then serves text measurements and glyph bitmaps
 * from it. The constructor looks for a remembered font file first and asks fontconfig when that
 * yields nothing usable, for the wanted family and then for the fallback. Advances and kerning are
 * read in unscaled font units and divided by the em size, so they don't depend on the pixel size
 * that rendering sets on the same face. Advances are remembered after the first request.
 */
#include "platform/render/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H

#include <algorithm>
#include <cctype>
#include <optional>

#include <spdlog/spdlog.h>

#include "platform/render/font_lookup_cache.h"
#include "platform/render/render_error.h"

namespace engine {

struct Font::FreeType {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // The face goes first: closing the library also destroys its faces, which would leave this
  // pointer dangling. Either may still be null when the constructor throws early.
  ~FreeType() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

namespace {

// Ignores case. Giving both ends of each range makes names of different length unequal, so "Lato"
// doesn't match "Lato Light".
bool sameFamily(const char* a, const std::string& b) {
  return std::equal(b.begin(), b.end(), a, a + std::char_traits<char>::length(a),
                    [](char x, char y) { return std::tolower((unsigned char)x) == std::tolower((unsigned char)y); });
}

// The heaviest installed face of `family`, or nothing when fontconfig would substitute another family.
std::optional<FontFile> askFontconfig(const std::string& family) {
  if (family.empty()) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BLACK);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // Fontconfig expects both substitution steps before a match is requested.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<FontFile> found;
  FcChar8* name = nullptr;
  bool familyMatches = false;
  // A font can carry several family names, for instance in different languages, so each is
  // compared before the match is rejected as a substitute.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    familyMatches = familyMatches || sameFamily(reinterpret_cast<const char*>(name), family);
  }
  FcChar8* file = nullptr;
  if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    int index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // The path text belongs to `match`, so it is copied into the result before the pattern is
    // destroyed.
    found = FontFile{reinterpret_cast<const char*>(file), index};
  }
  FcPatternDestroy(match);
  return found;
}

}  // namespace

Font::Font(const FontOptions& options, const std::filesystem::path& cacheDir) : ft_(std::make_unique<FreeType>()) {
  if (FT_Init_FreeType(&ft_->library) != 0) throw RenderError("[Text] FreeType could not start");
  const auto opens = [this](const FontFile& file) {
    if (FT_New_Face(ft_->library, file.path.c_str(), file.index, &ft_->face) == 0) return true;
    ft_->face = nullptr;
    return false;
  };
  // A kept answer is opened here, so one FreeType cannot open is asked of fontconfig again.
  const FontLookupCache kept(cacheDir);
  // A remembered file counts when it opens, which leaves the face set; a fontconfig answer is
  // returned unopened. Failed lookups aren't kept, so a missing family is asked for again at the
  // next start.
  const auto findFamily = [&](const std::string& family) {
    std::optional<FontFile> found = kept.find(family);
    if (found && opens(*found)) return found;
    found = askFontconfig(family);
    if (found) kept.keep(family, *found);
    return found;
  };
  std::optional<FontFile> found = findFamily(options.family);
  family_ = options.family;
  if (!found && !options.fallbackFamily.empty()) {
    found = findFamily(options.fallbackFamily);
    if (found) {
      spdlog::warn("[Text] Font family \"{}\" is not installed; using \"{}\"", options.family, options.fallbackFamily);
      family_ = options.fallbackFamily;
    }
  }
  if (!found) {
    throw RenderError("[Text] Font family \"" + options.family + "\" is not installed" +
                      (options.fallbackFamily.empty() ? "" : " (nor \"" + options.fallbackFamily + "\")") +
                      "; install it (fonts-lato) or set another font family");
  }
  file_ = found->path;
  // The face is already set if the remembered file was used; a file fresh from fontconfig is
  // opened here.
  if (!ft_->face && !opens(*found)) {
    throw RenderError("[Text] Cannot open the font file " + file_.string() + " of family \"" + family_ + "\"");
  }
  const FT_Face face = ft_->face;
  // With 1000 units per em, an ascender of 800 becomes 0.8.
  ascender_ = float(face->ascender) / float(face->units_per_EM);
  descender_ = float(face->descender) / float(face->units_per_EM);
  // A negative value marks an advance not yet measured, since zero is a valid width.
  asciiAdvances_.fill(-1.0f);
}

Font::~Font() = default;

// Being const doesn't make this read-only: it fills the caches, so threads sharing a Font need
// their own locking. A character the font lacks has glyph index 0 and gets the width of the
// missing-glyph shape.
float Font::advance(char32_t codepoint) const {
  if (codepoint < asciiAdvances_.size() && asciiAdvances_[codepoint] >= 0.0f) return asciiAdvances_[codepoint];
  if (codepoint >= asciiAdvances_.size()) {
    if (auto it = otherAdvances_.find(codepoint); it != otherAdvances_.end()) return it->second;
  }
  const FT_Face face = ft_->face;
  FT_Fixed units = 0;
  FT_Get_Advance(face, FT_Get_Char_Index(face, codepoint), FT_LOAD_NO_SCALE, &units);
  const float ems = float(units) / float(face->units_per_EM);
  if (codepoint < asciiAdvances_.size()) asciiAdvances_[codepoint] = ems;
  else otherAdvances_.emplace(codepoint, ems);
  return ems;
}

float Font::kerning(char32_t left, char32_t right) const {
  const FT_Face face = ft_->face;
  if (!FT_HAS_KERNING(face)) return 0.0f;
  // Starts at zero, so a failed lookup means no adjustment. A result of -50 units at 1000 per em
  // gives -0.05, drawing the pair closer.
  FT_Vector delta{};
  FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &delta);
  return float(delta.x) / float(face->units_per_EM);
}

// Returns an empty bitmap, with zero size and no pixels, for blank glyphs and for failures alike.
GlyphBitmap Font::renderDistanceField(char32_t codepoint, int pixelSize, int spread) const {
  GlyphBitmap out;
  const FT_Face face = ft_->face;
  // The spread is a setting of the library's renderers, not of a glyph, so it is set before each
  // render.
  FT_Property_Set(ft_->library, "sdf", "spread", &spread);
  FT_Property_Set(ft_->library, "bsdf", "spread", &spread);
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
  if (FT_Load_Glyph(face, FT_Get_Char_Index(face, codepoint), FT_LOAD_NO_HINTING) != 0) return out;
  const FT_GlyphSlot slot = face->glyph;
  // Blank glyphs (the space) have no outline to measure distances to.
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_contours == 0) return out;
  // Rasterising first makes FreeType derive the field from the bitmap ("bsdf"), many times faster
  // than measuring distances to the outline's curves, and as good at this size.
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return out;
  const FT_Bitmap& bitmap = slot->bitmap;
  out.width = int(bitmap.width);
  out.height = int(bitmap.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.pixels.resize(std::size_t(out.width) * std::size_t(out.height));
  for (int row = 0; row < out.height; ++row) {
    // Rows are copied singly because FreeType's row stride, `pitch`, may differ from the width,
    // while the output is tightly packed. The copy is needed because the next glyph loaded reuses
    // the slot.
    std::copy_n(bitmap.buffer + row * bitmap.pitch, out.width, out.pixels.begin() + row * out.width);
  }
  return out;
}

}  // namespace engine
