#include "platform/render/gl/gl_textures.h"

#include <epoxy/gl.h>

#include "platform/render/mip_chain.h"

namespace engine::gl {

namespace {

GLuint upload(const std::uint8_t* rgba, int width, int height, bool mipmaps) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (!mipmaps) return name;
  // Made here rather than by glGenerateMipmap: see mip_chain.h.
  const auto levels = makeMipLevels({rgba, std::size_t(width) * height * 4}, {width, height});
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const MipLevel& level = levels[i];
    glTexImage2D(GL_TEXTURE_2D, GLint(i + 1), GL_RGBA8, level.size.x, level.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.rgba.data());
  }
  return name;
}

}  // namespace

Textures::Textures() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = upload(white, 1, 1, false);
}

Textures::~Textures() {
  for (const Entry& e : entries_) {
    if (e.owned && e.name) glDeleteTextures(1, &e.name);
  }
  glDeleteTextures(1, &white_);
}

TextureId Textures::create(const Image& image) {
  std::vector<std::uint8_t> premultiplied(image.rgba);
  for (std::size_t i = 0; i < premultiplied.size(); i += 4) {
    const unsigned a = premultiplied[i + 3];
    for (int c = 0; c < 3; ++c) premultiplied[i + c] = std::uint8_t((premultiplied[i + c] * a + 127) / 255);
  }
  return add({upload(premultiplied.data(), image.width, image.height, true), {image.width, image.height}, true});
}

TextureId Textures::lend(std::uint32_t glTexture, glm::ivec2 size) { return add({glTexture, size, false}); }

TextureId Textures::add(Entry entry) {
  entries_.push_back(entry);
  return TextureId{std::uint32_t(entries_.size())};
}

void Textures::release(TextureId texture) {
  if (texture.isNone() || texture.value > entries_.size()) return;
  Entry& e = entries_[texture.value - 1];
  if (!e.name) return;
  if (e.owned) glDeleteTextures(1, &e.name);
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
