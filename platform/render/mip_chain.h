#pragma once
// The smaller levels of a texture's mipmap chain, made on the CPU from a premultiplied RGBA picture:
// each level half the one before (rounded down, at least 1), down to 1×1, each texel the average of
// the texels it covers. A GL's own mipmap generation draws every level through a blit pipeline,
// which a software driver compiles anew at each start before the first frame can show.
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

struct MipLevel {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> rgba;  // size.x * size.y * 4 bytes, premultiplied, rows as given
};

// Levels 1 and on of a picture of `size` (level 0 is the picture itself); none for a 1×1 picture.
std::vector<MipLevel> makeMipLevels(std::span<const std::uint8_t> premultipliedRgba, glm::ivec2 size);

}  // namespace engine
