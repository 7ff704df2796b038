/*
 * Gives each character a place in one single-channel atlas picture, doing the work the first time
 * it is asked for. A lookup falls from glyphs_ (already packed) through fields_ (already rendered,
 * or read from the cache file) to the font, and only that last step marks the cache file for
 * rewriting. Cached fields are read at construction but take no atlas room until their character
 * is used. Packing writes into pixels_ and widens one range of changed rows, which takeChanged()
 * hands over and resets.
 */
#include "platform/render/glyph_atlas.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <system_error>

#include <spdlog/spdlog.h>

#include "platform/render/font.h"
#include "platform/render/render_cache.h"

namespace engine {

namespace {

// A cached field: codepoint, width, height, left, top (32 bits each), then width × height bytes.
struct FieldHeader {
  // Copied to and from the file as raw bytes, so the order and width of these members are the file
  // format.
  std::uint32_t codepoint;
  std::int32_t width, height, left, top;
};

}  // namespace

GlyphAtlas::GlyphAtlas(const Font& font, std::filesystem::path cacheFile)
    : font_(font), cacheFile_(std::move(cacheFile)), pixels_(std::size_t(kSize) * kSize, 0) {
  if (!cacheFile_.empty()) loadCache();
}

std::string GlyphAtlas::cacheKey() const {
  // The error_code overloads do not throw, so a font file that cannot be inspected still yields a
  // key, built from their failure values.
  std::error_code error;
  const auto size = std::filesystem::file_size(font_.file(), error);
  const auto written = std::filesystem::last_write_time(font_.file(), error).time_since_epoch().count();
  return "glyph fields 1 | " + buildIdentity() + " | " + font_.file().string() + " " + std::to_string(size) + " " +
         std::to_string(written) + " | " + std::to_string(kRenderSize) + " " + std::to_string(kSpread);
}

void GlyphAtlas::loadCache() {
  const auto payload = readCacheFile(cacheFile_, cacheKey());
  if (!payload) return;
  std::span<const std::uint8_t> rest(*payload);
  // Fields gather in a local map and reach fields_ only after the whole payload has been read, so
  // a broken file contributes nothing.
  std::unordered_map<char32_t, GlyphBitmap> fields;
  while (!rest.empty()) {
    FieldHeader h;
    if (rest.size() < sizeof h) {
      spdlog::info("[Text] The glyph cache {} ends inside a field; it is made again", cacheFile_.string());
      return;
    }
    // Fields of odd byte lengths leave later headers unaligned, hence a copy instead of a cast.
    std::memcpy(&h, rest.data(), sizeof h);
    rest = rest.subspan(sizeof h);
    // Checked before multiplying: a negative side would become a huge size_t, and the upper bound
    // keeps the product within 1024 × 1024.
    const bool sane = h.width >= 0 && h.height >= 0 && h.width <= kSize && h.height <= kSize;
    const std::size_t bytes = sane ? std::size_t(h.width) * std::size_t(h.height) : 0;
    if (!sane || rest.size() < bytes) {
      spdlog::info("[Text] The glyph cache {} holds a broken field; it is made again", cacheFile_.string());
      return;
    }
    GlyphBitmap& field = fields[char32_t(h.codepoint)];
    field = GlyphBitmap{h.width, h.height, h.left, h.top, {rest.begin(), rest.begin() + std::ptrdiff_t(bytes)}};
    rest = rest.subspan(bytes);
  }
  fields_ = std::move(fields);
}

void GlyphAtlas::saveCache() {
  if (cacheFile_.empty() || !fieldsAdded_) return;
  fieldsAdded_ = false;
  std::vector<std::uint8_t> payload;
  // The payload is rebuilt whole, from fields read earlier as well as new ones.
  for (const auto& [codepoint, field] : fields_) {
    const FieldHeader h{std::uint32_t(codepoint), field.width, field.height, field.left, field.top};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&h);
    payload.insert(payload.end(), bytes, bytes + sizeof h);
    payload.insert(payload.end(), field.pixels.begin(), field.pixels.end());
  }
  writeCacheFile(cacheFile_, cacheKey(), payload);
}

const AtlasGlyph& GlyphAtlas::glyph(char32_t codepoint) {
  if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
  // Invisible results are stored too, so a character that found no room is not tried again.
  // References to map elements survive rehashing, so the returned one stays valid as more glyphs
  // are added.
  return glyphs_.emplace(codepoint, pack(codepoint)).first->second;
}

GlyphAtlas::ChangedRows GlyphAtlas::takeChanged() {
  // With nothing packed the range is 1024 to 0, and the negative difference is clamped to a count
  // of 0.
  const ChangedRows rows{changedFirst_, std::max(changedEnd_ - changedFirst_, 0)};
  changedFirst_ = kSize;
  changedEnd_ = 0;
  return rows;
}

// Shelf packing: glyphs left to right on rows as tall as their tallest, one pixel apart.
AtlasGlyph GlyphAtlas::pack(char32_t codepoint) {
  auto cached = fields_.find(codepoint);
  if (cached == fields_.end()) {
    cached = fields_.emplace(codepoint, font_.renderDistanceField(codepoint, kRenderSize, kSpread)).first;
    fieldsAdded_ = !cacheFile_.empty();
  }
  const GlyphBitmap& bitmap = cached->second;
  if (bitmap.width == 0 || bitmap.height == 0) return {};
  if (shelfX_ + bitmap.width + 1 > kSize) {
    shelfX_ = 1;
    // A shelf at row 1 whose tallest glyph has 40 rows puts the next at row 42, leaving row 41
    // empty.
    shelfY_ += shelfHeight_ + 1;
    shelfHeight_ = 0;
  }
  // The width test catches a glyph too wide even for an empty shelf, which the wrap above cannot
  // help.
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
  // `top` counts upwards while the offset runs down, hence the sign: left 3 and top 36 give
  // (0.0625, -0.75) ems.
  glyph.offset = glm::vec2(float(bitmap.left), -float(bitmap.top)) / em;
  glyph.size = glm::vec2(bitmap.width, bitmap.height) / em;
  glyph.visible = true;
  shelfX_ += bitmap.width + 1;
  shelfHeight_ = std::max(shelfHeight_, bitmap.height);
  changedFirst_ = std::min(changedFirst_, shelfY_);
  changedEnd_ = std::max(changedEnd_, shelfY_ + bitmap.height);
  return glyph;
}

}  // namespace engine
