#pragma once
// The renderer's textures by id: pictures it owns, and render targets' colour textures it only lends.
// Every lookup of none or of a destroyed id gives a white texel, so such things draw as plain colour.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/mip_chain.h"
#include "platform/render/render_types.h"

namespace engine::gl {

class Textures {
 public:
  Textures();
  ~Textures();
  Textures(const Textures&) = delete;
  Textures& operator=(const Textures&) = delete;

  // Uploads every level of the chain; sampled through them when it has more than one.
  TextureId create(const MipChain& chain);
  TextureId lend(std::uint32_t glTexture, glm::ivec2 size);
  void release(TextureId texture);

  std::uint32_t glName(TextureId texture) const;
  glm::ivec2 size(TextureId texture) const;
  std::uint32_t white() const { return white_; }

 private:
  struct Entry {
    std::uint32_t name = 0;
    glm::ivec2 size{0};
    bool owned = false;
  };
  TextureId add(Entry entry);

  // By id - 1; name 0 once released. Ids are never reused, so a stale id draws white, not another picture.
  std::vector<Entry> entries_;
  std::uint32_t white_ = 0;
};

}  // namespace engine::gl
