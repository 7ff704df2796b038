#pragma once
// The OpenGL 3.3 core renderer. Frames are drawn, multisampled where the GL allows, into a surface
// of the window's drawable size and shown in the window (resolved straight into it where the GL has
// multisampled textures); screenshots and readPixel read that surface, resolved, so they work before
// or after Window::present(). The window must outlive the renderer.
#include <memory>
#include <string>

#include "platform/render/renderer.h"

namespace engine {

class Window;

class GlRenderer final : public Renderer {
 public:
  // Throws RenderError when the font or the shaders fail.
  explicit GlRenderer(Window& window, const RendererOptions& options = {});
  ~GlRenderer() override;

  void render(const RenderFrame& frame) override;
  void render(const RenderFrame& frame, RenderTargetId target) override;
  bool screenshot(const std::filesystem::path& path) override;
  std::optional<Rgba8> readPixel(int x, int y) override;
  glm::ivec2 drawableSize() const override;
  glm::ivec2 textureSize(TextureId texture) const override;

  RenderTargetId createRenderTarget(int width, int height) override;
  void destroyRenderTarget(RenderTargetId target) override;
  TextureId targetTexture(RenderTargetId target) const override;

  // The samples per pixel actually in use (0: no multisampling on this GL).
  int msaaSamples() const;
  // The GL's own version line, such as "4.5 (Core Profile) Mesa 22.3.6" or "OpenGL ES 3.2 Mesa 22.3.6".
  std::string glVersion() const;

 protected:
  TextureId uploadTexture(const MipChain& chain) override;
  void releaseTexture(TextureId texture) override;

 private:
  struct Gl;
  Window& window_;
  std::unique_ptr<Gl> gl_;
};

}  // namespace engine
