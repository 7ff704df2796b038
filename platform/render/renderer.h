#pragma once
// The renderer draws a frame description (RenderFrame); it knows nothing of scene objects.
// GlRenderer draws with OpenGL into a Window; NullRenderer (headless) draws nothing but keeps the
// same meshes, textures, fonts and text measures, and counts what the last frame held.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>

#include "platform/render/font.h"
#include "platform/render/image.h"
#include "platform/render/mesh_library.h"
#include "platform/render/mip_chain.h"
#include "platform/render/svg_raster_cache.h"
#include "platform/render/render_frame.h"

namespace engine {

struct RendererOptions {
  FontOptions font;
  int msaaSamples = 4;  // fewer where the GL offers fewer; 0 or 1: none
  // Where glyph fields, linked shaders, sprite textures and the font's file are kept between starts
  // (render_cache.h); empty: nowhere.
  std::filesystem::path cacheDir;
};

// What the last rendered frame held and cost.
struct FrameStats {
  std::size_t meshInstances = 0;
  std::size_t transparentInstances = 0;
  std::size_t culledInstances = 0;
  std::size_t labels = 0;
  std::size_t uiQuads = 0;
  std::size_t uiTexts = 0;
  std::size_t drawCalls = 0;
};

class Renderer {
 public:
  // Throws RenderError when no font of the family (or its fallback) is installed.
  explicit Renderer(const RendererOptions& options);
  virtual ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  MeshLibrary& meshes() { return meshes_; }
  const MeshLibrary& meshes() const { return meshes_; }
  const Font& font() const { return *font_; }
  glm::vec2 measureText(std::string_view text, float pixelSize) const;

  // Draws the frame to the window's back buffer; the caller presents it.
  virtual void render(const RenderFrame& frame) = 0;
  // Draws the frame into a render target, whose texture then shows it.
  virtual void render(const RenderFrame& frame, RenderTargetId target) = 0;

  // The last frame drawn to the window, as a PNG the right way up; false with a logged line if not.
  virtual bool screenshot(const std::filesystem::path& path) = 0;
  // A pixel of the last frame drawn to the window, origin top-left, in drawable pixels.
  virtual std::optional<Rgba8> readPixel(int x, int y) = 0;
  virtual glm::ivec2 drawableSize() const = 0;

  // From straight-alpha RGBA8 rows, top row first.
  TextureId createTexture(std::span<const std::uint8_t> rgba, int width, int height);
  // Rasterised once per (path, size), or read from the cache folder where an earlier start kept it
  // (svg_raster_cache.h); a missing or unreadable file logs a line naming it and gives none, which
  // draws as plain colour.
  TextureId loadSvg(const std::filesystem::path& path, int widthPx, int heightPx);
  // What an SVG file says about itself (svg_image.h), read once per file and remembered, from the
  // cache folder where an earlier start kept it. Headless too, so a broken sprite is reported
  // where nothing is drawn.
  const SvgFileInfo& svgInfo(const std::filesystem::path& path);
  void destroyTexture(TextureId texture);
  virtual glm::ivec2 textureSize(TextureId texture) const = 0;

  virtual RenderTargetId createRenderTarget(int width, int height) = 0;
  virtual void destroyRenderTarget(RenderTargetId target) = 0;
  virtual TextureId targetTexture(RenderTargetId target) const = 0;

  const FrameStats& lastFrameStats() const { return stats_; }

 protected:
  virtual TextureId uploadTexture(const MipChain& chain) = 0;
  virtual void releaseTexture(TextureId texture) = 0;
  void countFrame(const RenderFrame& frame);

  FrameStats stats_;

 private:
  MeshLibrary meshes_;
  std::unique_ptr<Font> font_;
  SvgRasterCache svgRasters_;
  // Rasters by file (as named by the caller) and pixel size.
  std::map<std::filesystem::path, std::map<std::pair<int, int>, TextureId>> svgCache_;
  std::map<std::filesystem::path, SvgFileInfo> svgInfos_;  // by the file's normal form
};

}  // namespace engine
