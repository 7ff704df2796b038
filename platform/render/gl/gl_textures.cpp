/*
 * Hands out ids for GL textures and maps them back to names while drawing. An id is its entry's
 * place in a growing list plus one; release clears the entry but keeps its slot, and lookups fall
 * back to the white texture made in the constructor. The owned flag decides whether release and
 * the destructor delete the GL texture or leave that to its lender.
 */
#include "platform/render/gl/gl_textures.h"

#include <epoxy/gl.h>

#include <span>

namespace engine::gl {

namespace {

// One level: a plain linear texture; more: sampled through its levels.
GLuint upload(std::span<const MipLevel> levels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    glTexImage2D(GL_TEXTURE_2D, GLint(i), GL_RGBA8, levels[i].size.x, levels[i].size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 levels[i].rgba.data());
  }
  // GL's default minifying filter expects mip levels, and a texture lacking them samples as black,
  // so a single level needs GL_LINEAR. No maximum level is set, so a longer chain must reach 1x1.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels.size() > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

}  // namespace

Textures::Textures() {
  const MipLevel white{{1, 1}, {255, 255, 255, 255}};
  // upload leaves its texture bound, and the filter calls below depend on that.
  white_ = upload({&white, 1});
  // One texel reads the same through any filter, and the nearest one is the cheapest for a
  // software GL to sample, for every pixel of every untextured mesh and panel.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

Textures::~Textures() {
  for (const Entry& e : entries_) {
    if (e.owned && e.name) glDeleteTextures(1, &e.name);
  }
  glDeleteTextures(1, &white_);
}

TextureId Textures::create(const MipChain& chain) {
  return add({upload(chain.levels), chain.size(), true});
}

TextureId Textures::lend(std::uint32_t glTexture, glm::ivec2 size) { return add({glTexture, size, false}); }

TextureId Textures::add(Entry entry) {
  // The entry goes in first, so the first id is 1 and its entry is at index 0.
  entries_.push_back(entry);
  return TextureId{std::uint32_t(entries_.size())};
}

void Textures::release(TextureId texture) {
  if (texture.isNone() || texture.value > entries_.size()) return;
  Entry& e = entries_[texture.value - 1];
  if (!e.name) return;
  if (e.owned) glDeleteTextures(1, &e.name);
  // The zeroed name makes a second release of the same id a no-op and its size read as 0 by 0.
  e = {};
}

std::uint32_t Textures::glName(TextureId texture) const {
  if (texture.isNone() || texture.value > entries_.size()) return white_;
  const std::uint32_t name = entries_[texture.value - 1].name;
  return name ? name : white_;
}

glm::ivec2 Textures::size(TextureId texture) const {
  if (texture.isNone() || texture.value > entries_.size()) return {0, 0};
  return entries_[texture.value - 1].size;
}

}  // namespace engine::gl
