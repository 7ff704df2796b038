#pragma once
// The headless renderer: no window and no GPU. Textures and render targets get ids (and SVG files
// are still read, so a broken sprite shows up headless too), frames are counted but not drawn.
#include <vector>

#include "platform/render/renderer.h"

namespace engine {

class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(const RendererOptions& options = {});

  void render(const RenderFrame& frame) override;
  void render(const RenderFrame& frame, RenderTargetId target) override;
  bool screenshot(const std::filesystem::path& path) override;
  std::optional<Rgba8> readPixel(int x, int y) override { return std::nullopt; }
  glm::ivec2 drawableSize() const override { return {0, 0}; }
  glm::ivec2 textureSize(TextureId texture) const override;

  RenderTargetId createRenderTarget(int width, int height) override;
  void destroyRenderTarget(RenderTargetId target) override;
  TextureId targetTexture(RenderTargetId target) const override;

  std::size_t framesRendered() const { return framesRendered_; }

 protected:
  TextureId uploadTexture(const MipChain& chain) override;
  void releaseTexture(TextureId texture) override;

 private:
  std::vector<glm::ivec2> textureSizes_;   // by id - 1; {0, 0} once destroyed
  std::vector<TextureId> targetTextures_;  // by id - 1
  std::size_t framesRendered_ = 0;
};

}  // namespace engine
