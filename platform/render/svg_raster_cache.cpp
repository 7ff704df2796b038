/*
 * Answers texture() and info() from cache files where it can, and otherwise draws or inspects the
 * SVG and stores the result. Both read the SVG's text first, since entryFor builds the cache key
 * from it, then decode the stored payload. The decoders return nothing for a payload that does not
 * fit, so a damaged entry counts as a miss and is written anew. With an empty `dir_`, both go
 * straight to the SVG.
 */
#include "platform/render/svg_raster_cache.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/render_cache.h"

namespace engine {

namespace {

// Payload: width and height (u32 each), then every level's premultiplied rows, level 0 first; the
// levels' sizes follow from the first.
std::vector<std::uint8_t> payloadOf(const MipChain& chain) {
  std::vector<std::uint8_t> payload(2 * sizeof(std::uint32_t));
  // Written in the machine's own byte order; chainOf reads it back the same way.
  const std::uint32_t size[2] = {std::uint32_t(chain.size().x), std::uint32_t(chain.size().y)};
  std::memcpy(payload.data(), size, sizeof size);
  for (const MipLevel& level : chain.levels) payload.insert(payload.end(), level.rgba.begin(), level.rgba.end());
  return payload;
}

// Accepts only a payload of exactly the length payloadOf writes for this size. If mipSizes gave
// 4×2, 2×1 and 1×1, that would be 8 + 32 + 8 + 4 = 52 bytes.
std::optional<MipChain> chainOf(const std::vector<std::uint8_t>& payload, int widthPx, int heightPx) {
  std::uint32_t size[2] = {};
  if (payload.size() < sizeof size) return std::nullopt;
  std::memcpy(size, payload.data(), sizeof size);
  if (size[0] != std::uint32_t(widthPx) || size[1] != std::uint32_t(heightPx)) return std::nullopt;
  const std::vector<glm::ivec2> sizes = mipSizes({widthPx, heightPx});
  std::size_t bytes = sizeof size;
  for (const glm::ivec2 s : sizes) bytes += std::size_t(s.x) * std::size_t(s.y) * 4;
  // This equality keeps the slices taken below inside the payload, so it must come before them.
  if (payload.size() != bytes) return std::nullopt;
  MipChain chain;
  auto at = payload.begin() + sizeof size;
  for (const glm::ivec2 s : sizes) {
    const auto end = at + std::ptrdiff_t(std::size_t(s.x) * std::size_t(s.y) * 4);
    chain.levels.push_back(MipLevel{s, std::vector<std::uint8_t>(at, end)});
    at = end;
  }
  return chain;
}

}  // namespace

// Trims the folder only here, so it can grow past the limit while the program runs. Rasters and
// info files count alike: 1024 files stay, 1025 are all removed. A folder that does not exist sets
// `error`, which ends the loop with nothing counted.
SvgRasterCache::SvgRasterCache(std::filesystem::path dir) : dir_(std::move(dir)) {
  if (dir_.empty()) return;
  std::error_code error;
  std::size_t kept = 0;
  for (auto it = std::filesystem::directory_iterator(dir_ / "sprites", error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error))
    ++kept;
  if (kept > kMaxKeptRasters) std::filesystem::remove_all(dir_ / "sprites", error);
}

namespace {

// One cache file for what `path` (read as `text`) gives under `what` (a raster's size, or "info"):
// its name from the path, its key from the text itself, so an edited file never meets a stale one.
struct CacheEntry {
  std::filesystem::path file;
  std::string key;
};

CacheEntry entryFor(const std::filesystem::path& dir, const std::filesystem::path& path, const std::string& text,
                    const std::string& what, const char* extension) {
  // The name leaves the text out, so an edited SVG reuses its old cache file instead of adding
  // another.
  const std::size_t name = std::hash<std::string>{}(path.lexically_normal().string() + " " + what);
  return {dir / "sprites" / (std::to_string(name) + extension), "svg " + what + " 1 | " + buildIdentity() + " | " + text};
}

// Payload: readable (u8), the aspect (f32), then the error's text.
std::vector<std::uint8_t> payloadOf(const SvgFileInfo& info) {
  std::vector<std::uint8_t> payload(1 + sizeof(float));
  payload[0] = info.readable ? 1 : 0;
  // Copied bytewise because an offset of 1 is not aligned for a float.
  std::memcpy(payload.data() + 1, &info.aspect, sizeof(float));
  payload.insert(payload.end(), info.error.begin(), info.error.end());
  return payload;
}

std::optional<SvgFileInfo> infoOf(const std::vector<std::uint8_t>& payload) {
  if (payload.size() < 1 + sizeof(float) || payload[0] > 1) return std::nullopt;
  SvgFileInfo info;
  info.readable = payload[0] == 1;
  std::memcpy(&info.aspect, payload.data() + 1, sizeof(float));
  info.error.assign(payload.begin() + 1 + sizeof(float), payload.end());
  // Written as a negated test so that a NaN aspect fails along with zero and negative ones. A
  // readable file must have no error text and an unreadable one must have some.
  if (!(info.aspect > 0.0f) || info.readable != info.error.empty()) return std::nullopt;
  return info;
}

}  // namespace

SvgTexture SvgRasterCache::texture(const std::filesystem::path& path, int widthPx, int heightPx) const {
  const auto draw = [&] {
    SvgResult drawn = rasteriseSvg(path, widthPx, heightPx);
    return drawn.ok() ? SvgTexture{mipChainOf(drawn.image), {}} : SvgTexture{{}, std::move(drawn.error)};
  };
  // Sizes that are not positive skip the cache, so chainOf and the entry's name only ever see
  // positive ones.
  if (dir_.empty() || widthPx <= 0 || heightPx <= 0) return draw();
  const auto text = readWholeFile(path);
  if (!text) return draw();
  const CacheEntry entry =
      entryFor(dir_, path, *text, "texture " + std::to_string(widthPx) + "x" + std::to_string(heightPx), ".bin");
  if (const auto payload = readCacheFile(entry.file, entry.key)) {
    if (auto chain = chainOf(*payload, widthPx, heightPx)) return SvgTexture{std::move(*chain), {}};
  }
  SvgTexture made = draw();
  // A failure is not stored, so the next call tries to draw the file again.
  if (made.ok()) writeCacheFile(entry.file, entry.key, payloadOf(made.chain));
  return made;
}

SvgFileInfo SvgRasterCache::info(const std::filesystem::path& path) const {
  if (dir_.empty()) return inspectSvg(path);
  const auto text = readWholeFile(path);
  if (!text) return inspectSvg(path);
  const CacheEntry entry = entryFor(dir_, path, *text, "info", ".info");
  if (const auto payload = readCacheFile(entry.file, entry.key)) {
    if (auto info = infoOf(*payload)) return *info;
  }
  SvgFileInfo inspected = inspectSvg(path);
  // Unlike texture(), this also stores a failed inspection with its error text; only a file whose
  // text could not be read at all is left out.
  writeCacheFile(entry.file, entry.key, payloadOf(inspected));
  return inspected;
}

}  // namespace engine
