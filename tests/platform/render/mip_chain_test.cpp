#include <gtest/gtest.h>

#include "platform/render/mip_chain.h"

namespace engine {
namespace {

// Level 0 is the picture premultiplied, and the smaller levels average premultiplied texels, so a
// clear texel beside a coloured one darkens nothing and lends it no colour of its own.
TEST(MipChain, PremultipliesThenAveragesDownToOneTexel) {
  const Image picture{2, 1, {200, 100, 52, 128, 255, 255, 255, 0}};
  const MipChain chain = mipChainOf(picture);
  ASSERT_EQ(chain.levels.size(), 2u);
  EXPECT_EQ(chain.size(), glm::ivec2(2, 1));
  EXPECT_EQ(chain.levels[0].rgba, (std::vector<std::uint8_t>{100, 50, 26, 128, 0, 0, 0, 0}));
  EXPECT_EQ(chain.levels[1].size, glm::ivec2(1, 1));
  EXPECT_EQ(chain.levels[1].rgba, (std::vector<std::uint8_t>{50, 25, 13, 64}));
}

TEST(MipChain, EachLevelHalvesTheOneBeforeRoundingDownToOne) {
  EXPECT_EQ(mipSizes({5, 3}), (std::vector<glm::ivec2>{{5, 3}, {2, 1}, {1, 1}}));
  EXPECT_EQ(mipSizes({1, 4}), (std::vector<glm::ivec2>{{1, 4}, {1, 2}, {1, 1}}));
  EXPECT_EQ(mipSizes({1, 1}), (std::vector<glm::ivec2>{{1, 1}}));
  const MipChain chain = mipChainOf(Image{5, 3, std::vector<std::uint8_t>(5 * 3 * 4, 255)});
  ASSERT_EQ(chain.levels.size(), 3u);
  for (const MipLevel& level : chain.levels) {
    EXPECT_EQ(level.rgba.size(), std::size_t(level.size.x * level.size.y * 4));
    EXPECT_EQ(level.rgba.front(), 255) << "opaque white stays white at " << level.size.x << "x" << level.size.y;
  }
}

}  // namespace
}  // namespace engine
