#pragma once
// Turns a multisampled colour texture into one colour per pixel, the plain average of its samples,
// by drawing one triangle over the bound framebuffer. A software GL resolves a blit through a
// pipeline of its own that it compiles anew at every start; this program is compiled once and kept
// like the others, and it resolves straight into the window, so a frame needs no second copy.
// Needs multisampled textures (desktop GL 3.2 or later); without them surfaces keep blitting.
#include <cstdint>
#include <filesystem>

#include <glm/vec2.hpp>

#include "platform/render/gl/gl_program.h"

namespace engine::gl {

// Whether this GL has multisampled textures, and so whether a ResolvePass can be made.
bool multisampleTexturesSupported();

class ResolvePass {
 public:
  // For multisampled textures of `samples` samples.
  explicit ResolvePass(int samples, const std::filesystem::path& programCache = {});
  ~ResolvePass();
  ResolvePass(const ResolvePass&) = delete;
  ResolvePass& operator=(const ResolvePass&) = delete;

  // Writes the average of the samples of each texel of `texture` (a GL_TEXTURE_2D_MULTISAMPLE of
  // `size`, with the pass's sample count) to the same pixel of the bound draw framebuffer, whose
  // size it must have.
  void draw(std::uint32_t texture, glm::ivec2 size) const;

 private:
  Program program_;
  int uColor_;
  std::uint32_t vao_ = 0;
};

}  // namespace engine::gl
