/*
 * Holds what the renderers share: pictures and SVG files become mip chains here, and the derived
 * class's uploadTexture turns each chain into an id. loadSvg looks in svgCache_ first, then asks
 * svgRasters_, and uploads only on a miss. destroyTexture keeps that map in step with the ids that
 * are still alive.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cassert>

#include <spdlog/spdlog.h>

#include "platform/render/text_layout.h"

namespace engine {

Renderer::Renderer(const RendererOptions& options)
    : font_(std::make_unique<Font>(options.font, options.cacheDir)), svgRasters_(options.cacheDir) {}

Renderer::~Renderer() = default;

glm::vec2 Renderer::measureText(std::string_view text, float pixelSize) const {
  return engine::measureText(*font_, text, pixelSize);
}

TextureId Renderer::createTexture(std::span<const std::uint8_t> rgba, int width, int height) {
  assert(width > 0 && height > 0 && rgba.size() == std::size_t(width) * height * 4 &&
         "createTexture needs width * height * 4 bytes");
  return uploadTexture(mipChainOf(Image{width, height, {rgba.begin(), rgba.end()}}));
}

TextureId Renderer::loadSvg(const std::filesystem::path& path, int widthPx, int heightPx) {
  const std::pair<int, int> size(widthPx, heightPx);
  // Keyed by the path as given (an image passes the same one every frame), so finding a raster
  // drawn before builds nothing; a file named two ways is rasterised once per name.
  if (auto file = svgCache_.find(path); file != svgCache_.end()) {
    if (auto it = file->second.find(size); it != file->second.end()) return it->second;
  }
  const SvgTexture svg = svgRasters_.texture(path, widthPx, heightPx);
  // A failure is not entered in svgCache_, so the next call for it asks svgRasters_ again.
  if (!svg.ok()) {
    spdlog::error("{}", svg.error);
    return {};
  }
  const TextureId texture = uploadTexture(svg.chain);
  svgCache_[path].emplace(size, texture);
  return texture;
}

const SvgFileInfo& Renderer::svgInfo(const std::filesystem::path& path) {
  // "a/./b.svg" and "a/b.svg" share one entry. The returned reference stays valid as more files
  // are added, since a std::map does not move its elements.
  const std::filesystem::path key = path.lexically_normal();
  auto it = svgInfos_.find(key);
  if (it == svgInfos_.end()) it = svgInfos_.emplace(key, svgRasters_.info(key)).first;
  return it->second;
}

void Renderer::destroyTexture(TextureId texture) {
  if (texture.isNone()) return;
  // Forgotten before the release, so that loadSvg cannot return a dead id and uploads the raster
  // anew when it is next asked for.
  for (auto& [file, rasters] : svgCache_) std::erase_if(rasters, [texture](const auto& entry) { return entry.second == texture; });
  releaseTexture(texture);
}

void Renderer::countFrame(const RenderFrame& frame) {
  // Clears every count, including culledInstances and drawCalls, which this method does not fill;
  // anything added to them must come after this call.
  stats_ = {};
  stats_.meshInstances = frame.meshes.size();
  stats_.transparentInstances = std::size_t(
      std::count_if(frame.meshes.begin(), frame.meshes.end(), [](const MeshInstance& m) { return m.transparent; }));
  stats_.labels = frame.labels.size();
  for (const UiItem& item : frame.ui) {
    if (std::holds_alternative<UiQuad>(item.command)) ++stats_.uiQuads;
    else ++stats_.uiTexts;
  }
}

}  // namespace engine
