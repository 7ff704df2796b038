#include "platform/render/mip_chain.h"

#include <algorithm>
#include <cassert>

#include <glm/common.hpp>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_resize.h>
#pragma GCC diagnostic pop

namespace engine {

std::vector<MipLevel> makeMipLevels(std::span<const std::uint8_t> premultipliedRgba, glm::ivec2 size) {
  assert(size.x > 0 && size.y > 0 && premultipliedRgba.size() == std::size_t(size.x) * size.y * 4 &&
         "makeMipLevels needs width * height * 4 bytes");
  std::vector<MipLevel> levels;
  std::span<const std::uint8_t> from = premultipliedRgba;
  glm::ivec2 fromSize = size;
  while (fromSize.x > 1 || fromSize.y > 1) {
    MipLevel level{glm::max(fromSize / 2, glm::ivec2(1)), {}};
    level.rgba.resize(std::size_t(level.size.x) * level.size.y * 4);
    // The box filter averages exactly the texels each smaller texel covers; the colours are already
    // weighted by their alpha, so they are averaged as they are.
    stbir_resize_uint8_generic(from.data(), fromSize.x, fromSize.y, fromSize.x * 4, level.rgba.data(), level.size.x,
                               level.size.y, level.size.x * 4, 4, 3, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP,
                               STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
    levels.push_back(std::move(level));
    from = levels.back().rgba;
    fromSize = levels.back().size;
  }
  return levels;
}

}  // namespace engine
