#include "platform/render/svg_raster_cache.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/render_cache.h"

namespace engine {

namespace {

std::optional<std::string> fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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

SvgResult SvgRasterCache::raster(const std::filesystem::path& path, int widthPx, int heightPx) const {
  if (dir_.empty() || widthPx <= 0 || heightPx <= 0) return rasteriseSvg(path, widthPx, heightPx);
  const auto text = fileText(path);
  if (!text) return rasteriseSvg(path, widthPx, heightPx);
  const std::string size = std::to_string(widthPx) + "x" + std::to_string(heightPx);
  // The text itself is in the key, so an edited file never meets a stale raster.
  const std::string key = "svg raster 1 | " + buildIdentity() + " | " + size + " | " + *text;
  const std::size_t name = std::hash<std::string>{}(path.lexically_normal().string() + " " + size);
  const std::filesystem::path file = dir_ / "sprites" / (std::to_string(name) + ".bin");
  if (const auto payload = readCacheFile(file, key)) {
    if (auto image = imageOf(*payload, widthPx, heightPx)) return SvgResult{std::move(*image), {}};
  }
  SvgResult drawn = rasteriseSvg(path, widthPx, heightPx);
  if (drawn.ok()) writeCacheFile(file, key, payloadOf(drawn.image));
  return drawn;
}

}  // namespace engine
