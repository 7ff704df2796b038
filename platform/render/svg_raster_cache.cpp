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

// Payload: width and height (u32 each), then the straight RGBA rows.
std::vector<std::uint8_t> payloadOf(const Image& image) {
  std::vector<std::uint8_t> payload(2 * sizeof(std::uint32_t));
  const std::uint32_t size[2] = {std::uint32_t(image.width), std::uint32_t(image.height)};
  std::memcpy(payload.data(), size, sizeof size);
  payload.insert(payload.end(), image.rgba.begin(), image.rgba.end());
  return payload;
}

std::optional<Image> imageOf(const std::vector<std::uint8_t>& payload, int widthPx, int heightPx) {
  std::uint32_t size[2] = {};
  if (payload.size() < sizeof size) return std::nullopt;
  std::memcpy(size, payload.data(), sizeof size);
  const std::size_t pixels = std::size_t(widthPx) * std::size_t(heightPx) * 4;
  if (size[0] != std::uint32_t(widthPx) || size[1] != std::uint32_t(heightPx) || payload.size() != sizeof size + pixels)
    return std::nullopt;
  return Image{widthPx, heightPx, std::vector<std::uint8_t>(payload.begin() + sizeof size, payload.end())};
}

}  // namespace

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
  const std::size_t name = std::hash<std::string>{}(path.lexically_normal().string() + " " + what);
  return {dir / "sprites" / (std::to_string(name) + extension), "svg " + what + " 1 | " + buildIdentity() + " | " + text};
}

// Payload: readable (u8), the aspect (f32), then the error's text.
std::vector<std::uint8_t> payloadOf(const SvgFileInfo& info) {
  std::vector<std::uint8_t> payload(1 + sizeof(float));
  payload[0] = info.readable ? 1 : 0;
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
  if (!(info.aspect > 0.0f) || info.readable != info.error.empty()) return std::nullopt;
  return info;
}

}  // namespace

SvgResult SvgRasterCache::raster(const std::filesystem::path& path, int widthPx, int heightPx) const {
  if (dir_.empty() || widthPx <= 0 || heightPx <= 0) return rasteriseSvg(path, widthPx, heightPx);
  const auto text = readWholeFile(path);
  if (!text) return rasteriseSvg(path, widthPx, heightPx);
  const CacheEntry entry =
      entryFor(dir_, path, *text, "raster " + std::to_string(widthPx) + "x" + std::to_string(heightPx), ".bin");
  if (const auto payload = readCacheFile(entry.file, entry.key)) {
    if (auto image = imageOf(*payload, widthPx, heightPx)) return SvgResult{std::move(*image), {}};
  }
  SvgResult drawn = rasteriseSvg(path, widthPx, heightPx);
  if (drawn.ok()) writeCacheFile(entry.file, entry.key, payloadOf(drawn.image));
  return drawn;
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
  writeCacheFile(entry.file, entry.key, payloadOf(inspected));
  return inspected;
}

}  // namespace engine
