/*
 * Manages the framebuffers behind one drawable frame and moves its pixels to a texture, the window
 * or memory. Each frame starts with bindForDrawing, which marks the colour texture stale when
 * multisampled; resolve then brings it up to date at most once, and present, read and readPixel go
 * through it as needed. The samples_ and resolver_ given at construction decide which GL objects
 * exist, and destroy relies on the same choice. These calls change the framebuffer bindings and do
 * not restore them.
 */
#include "platform/render/gl/gl_surface.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "platform/render/gl/resolve_pass.h"

namespace engine::gl {

// Zero stands for plain drawing, and a count of one is turned into it: 8 wanted where the GL
// offers 4 gives 4, while 4 wanted where it offers 1 gives 0.
int supportedSamples(int wanted) {
  if (wanted <= 1) return 0;
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  const int samples = std::min(wanted, int(most));
  return samples > 1 ? samples : 0;
}

// A framebuffer with a zero-sized attachment is incomplete, so each side is at least one pixel.
// `samples` is used as given and should come from supportedSamples: any value but 0 takes the
// multisampled path.
Surface::Surface(int width, int height, int samples, const ResolvePass* resolver)
    : size_(std::max(width, 1), std::max(height, 1)), samples_(samples), resolver_(resolver) {
  create();
}

Surface::~Surface() { destroy(); }

// A new size drops the drawn contents and makes new GL objects, so a texture name obtained earlier
// from colorTexture() must be fetched again. Sizes are compared after clamping, so going from 0 to
// 1 changes nothing.
void Surface::resize(int width, int height) {
  const glm::ivec2 wanted{std::max(width, 1), std::max(height, 1)};
  if (wanted == size_) return;
  destroy();
  size_ = wanted;
  create();
}

void Surface::storeColor() {
  if (colorStored_) return;
  colorStored_ = true;
  // Possibly mid-frame: the texture bound for drawing stays bound.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glBindTexture(GL_TEXTURE_2D, colorTexture_);
  // The null pointer reserves storage without uploading pixels; the contents are undefined until
  // something is drawn or resolved into it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindTexture(GL_TEXTURE_2D, GLuint(bound));
}

void Surface::create() {
  glGenTextures(1, &colorTexture_);
  glBindTexture(GL_TEXTURE_2D, colorTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &resolveFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
  // On a multisampled surface the texture has no storage yet, so this framebuffer is incomplete
  // until storeColor runs. The attachment refers to the texture by name and need not be made again
  // then.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
  // Without multisampling this framebuffer is the one drawn into, so it needs its colour storage
  // and a depth buffer at once.
  if (samples_ == 0) {
    storeColor();  // drawn into
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    return;
  }
  glGenFramebuffers(1, &msaaFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
  if (resolver_) {
    glGenTextures(1, &msaaColor_);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, msaaColor_);
    // The last argument asks for fixed sample locations. A framebuffer that mixes multisampled
    // textures with renderbuffers, as this one does with its depth, is complete only with them.
    glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples_, GL_RGBA8, size_.x, size_.y, GL_TRUE);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, msaaColor_, 0);
  } else {
    glGenRenderbuffers(1, &msaaColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
  }
  glGenRenderbuffers(1, &msaaDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, size_.x, size_.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
}

// msaaColor_ names a texture or a renderbuffer depending on resolver_, so this branch must match
// the one in create(). Names that were never made are 0, which the delete calls ignore.
void Surface::destroy() {
  const GLuint framebuffers[] = {resolveFbo_, msaaFbo_};
  glDeleteFramebuffers(2, framebuffers);
  if (resolver_) {
    const GLuint textures[] = {colorTexture_, msaaColor_};
    glDeleteTextures(2, textures);
  } else {
    glDeleteTextures(1, &colorTexture_);
    glDeleteRenderbuffers(1, &msaaColor_);
  }
  const GLuint renderbuffers[] = {depthBuffer_, msaaDepth_};
  glDeleteRenderbuffers(2, renderbuffers);
  resolveFbo_ = colorTexture_ = depthBuffer_ = msaaFbo_ = msaaColor_ = msaaDepth_ = 0;
  colorStored_ = false;
}

void Surface::bindForDrawing() {
  glBindFramebuffer(GL_FRAMEBUFFER, samples_ ? msaaFbo_ : resolveFbo_);
  glViewport(0, 0, size_.x, size_.y);
  // Without multisampling the drawing lands in the colour texture itself, so there is nothing to
  // resolve.
  resolved_ = samples_ == 0;
}

void Surface::resolve() {
  if (resolved_) return;
  resolved_ = true;
  // Storage must exist before resolveFbo_ is written to, on the drawing path and on the blitting
  // path alike.
  storeColor();
  if (resolver_) {
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    resolver_->draw(msaaColor_, size_);
    return;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
  // A blit from a multisampled source may not scale, so both rectangles are the surface's size;
  // fitting to the window is left to present().
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Surface::present(glm::ivec2 windowDrawable) {
  // The shortcut leaves resolved_ false: the samples are still intact, and a later read() can
  // resolve them into the texture.
  if (!resolved_ && resolver_ && windowDrawable == size_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    resolver_->draw(msaaColor_, size_);
    return;
  }
  resolve();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A window of another size gets a scaled copy: 640x360 shown in 1280x720 turns each pixel into a
  // 2x2 block.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, windowDrawable.x, windowDrawable.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

Image Surface::read() {
  resolve();
  Image image{size_.x, size_.y, std::vector<std::uint8_t>(std::size_t(size_.x) * size_.y * 4)};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL's rows start at the bottom.
  const std::size_t rowBytes = std::size_t(size_.x) * 4;
  std::vector<std::uint8_t> swap(rowBytes);
  // Rows are swapped in pairs from the outside in. With height 5, rows 0 and 4 and rows 1 and 3
  // change places, and row 2 stays.
  for (int y = 0; y < size_.y / 2; ++y) {
    std::uint8_t* top = image.rgba.data() + y * rowBytes;
    std::uint8_t* bottom = image.rgba.data() + (size_.y - 1 - y) * rowBytes;
    std::memcpy(swap.data(), top, rowBytes);
    std::memcpy(top, bottom, rowBytes);
    std::memcpy(bottom, swap.data(), rowBytes);
  }
  return image;
}

Rgba8 Surface::readPixel(int x, int y) {
  resolve();
  std::uint8_t px[4] = {};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // The y axis is turned over for GL: at height 720, y 0 reads row 719. Reading back makes the CPU
  // wait for the drawing to finish, so this is costly per pixel.
  glReadPixels(x, size_.y - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
  return {px[0], px[1], px[2], px[3]};
}

}  // namespace engine::gl
