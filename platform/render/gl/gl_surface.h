#pragma once
// A place to draw a frame: a colour texture with depth, drawn through a multisampled framebuffer
// when samples > 1 and resolved into the texture afterwards. The window's frame and every render
// target are one of these, so screenshots read the same pixels the player sees. With a resolve pass
// the samples are kept in a multisampled texture and resolved by drawing (see resolve_pass.h);
// without one, in a renderbuffer resolved by blitting.
#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/render/image.h"
#include "platform/render/render_types.h"

namespace engine::gl {

class ResolvePass;

class Surface {
 public:
  // `resolver` (may be null) must outlive the surface.
  Surface(int width, int height, int samples, const ResolvePass* resolver);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  void resize(int width, int height);
  glm::ivec2 size() const { return size_; }
  int samples() const { return samples_; }

  void bindForDrawing();
  // Makes the colour texture hold what was drawn.
  void resolve();
  // Shows what was drawn in the window's framebuffer. A multisampled frame of the window's size is
  // resolved straight into it, and into the colour texture only when that is read.
  void present(glm::ivec2 windowDrawable);

  // The texture to sample what was drawn (render targets); it holds storage from then on.
  std::uint32_t colorTexture() {
    storeColor();
    return colorTexture_;
  }
  // Both read the resolved frame, resolving it first when it was only presented.
  Image read();  // rows top first
  Rgba8 readPixel(int x, int y);  // origin top-left

 private:
  void create();
  void destroy();
  void storeColor();

  glm::ivec2 size_{0};
  int samples_ = 0;
  const ResolvePass* resolver_ = nullptr;
  bool resolved_ = false;  // the colour texture holds the last frame drawn
  // A multisampled surface's colour texture gets its storage when first resolved into or handed
  // out: a window frame presented straight from its samples never needs it, and the driver zeroes
  // all it gives.
  bool colorStored_ = false;
  std::uint32_t resolveFbo_ = 0, colorTexture_ = 0, depthBuffer_ = 0;
  std::uint32_t msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
};

// The most samples below or at `wanted` that this GL offers; 0 when it has no multisampling.
int supportedSamples(int wanted);

}  // namespace engine::gl
