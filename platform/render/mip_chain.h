#pragma once
// A texture's mipmap chain, made on the CPU from a premultiplied RGBA picture: each level half the
// one before (rounded down, at least 1), down to 1×1, each texel the average of the texels it
// covers. A GL's own mipmap generation draws every level through a blit pipeline, which a software
// driver compiles anew at each start before the first frame can show.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/image.h"

namespace engine {

struct MipLevel {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> rgba;  // size.x * size.y * 4 bytes, premultiplied, rows as given

  bool operator==(const MipLevel&) const = default;
};

// The sizes of a chain whose level 0 is `size`: `size`, then each half the one before, down to 1×1.
std::vector<glm::ivec2> mipSizes(glm::ivec2 size);

// A texture's pixels as they are uploaded: level 0 the picture with its alpha premultiplied (what
// blending expects), then its smaller levels. Made once per sprite raster and kept with it in the
// cache folder, so a later start uploads what it reads.
struct MipChain {
  std::vector<MipLevel> levels;

  glm::ivec2 size() const { return levels.empty() ? glm::ivec2(0) : levels.front().size; }
};

// The chain of a straight-alpha picture.
MipChain mipChainOf(const Image& straight);

}  // namespace engine
