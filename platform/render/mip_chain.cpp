/*
 * Turns a straight-alpha picture into a full chain of premultiplied levels, down to 1×1. The
 * colours are weighted by alpha first, and then each smaller level is filtered from the one before
 * it. mipSizes() alone decides how many levels there are and how large each is.
 */
#include "platform/render/mip_chain.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <span>

#include <glm/common.hpp>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_resize.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {

// Levels 1 and on of a picture of `size` (level 0 is the picture itself); none for a 1×1 picture.
std::vector<MipLevel> makeMipLevels(std::span<const std::uint8_t> premultipliedRgba, glm::ivec2 size) {
  assert(size.x > 0 && size.y > 0 && premultipliedRgba.size() == std::size_t(size.x) * size.y * 4 &&
         "makeMipLevels needs width * height * 4 bytes");
  std::vector<MipLevel> levels;
  std::span<const std::uint8_t> from = premultipliedRgba;
  glm::ivec2 fromSize = size;
  const std::vector<glm::ivec2> sizes = mipSizes(size);
  for (std::size_t i = 1; i < sizes.size(); ++i) {
    MipLevel level{sizes[i], {}};
    level.rgba.resize(std::size_t(level.size.x) * level.size.y * 4);
    // The box filter averages exactly the texels each smaller texel covers; the colours are already
    // weighted by their alpha, so they are averaged as they are.
    stbir_resize_uint8_generic(from.data(), fromSize.x, fromSize.y, fromSize.x * 4, level.rgba.data(), level.size.x,
                               level.size.y, level.size.x * 4, 4, 3, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP,
                               STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
    levels.push_back(std::move(level));
    // The next pass reads the level just stored, so each step shrinks by about half instead of
    // starting from the full picture.
    from = levels.back().rgba;
    fromSize = levels.back().size;
  }
  return levels;
}

}  // namespace

std::vector<glm::ivec2> mipSizes(glm::ivec2 size) {
  std::vector<glm::ivec2> sizes{size};
  while (size.x > 1 || size.y > 1) {
    // Halving rounds down and stops at 1 on each side: 5×3 gives 2×1, then 1×1.
    size = glm::max(size / 2, glm::ivec2(1));
    sizes.push_back(size);
  }
  return sizes;
}

MipChain mipChainOf(const Image& straight) {
  // Works on a copy, leaving the caller's image straight. The image must not be empty, as
  // makeMipLevels asserts positive sides.
  MipLevel picture{{straight.width, straight.height}, straight.rgba};
  for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
    const unsigned a = picture.rgba[i + 3];
    // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255, so 100. Alpha itself is
    // left as it is.
    for (int c = 0; c < 3; ++c) picture.rgba[i + c] = std::uint8_t((picture.rgba[i + c] * a + 127) / 255);
  }
  MipChain chain;
  // Made before `picture` is moved into the chain, since it reads those pixels.
  std::vector<MipLevel> smaller = makeMipLevels(picture.rgba, picture.size);
  chain.levels.reserve(1 + smaller.size());
  chain.levels.push_back(std::move(picture));
  std::move(smaller.begin(), smaller.end(), std::back_inserter(chain.levels));
  return chain;
}

}  // namespace engine
