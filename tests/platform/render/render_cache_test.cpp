#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/font.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/render_cache.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class RenderCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("squadgun render cache " + std::to_string(getpid()));
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<char> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void overwrite(const fs::path& file, const std::vector<char>& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
  }

  fs::path dir_;
};

TEST_F(RenderCacheTest, APayloadComesBackUnderItsOwnKeyOnly) {
  const fs::path file = dir_ / "nested" / "a.bin";
  const std::vector<std::uint8_t> payload{1, 2, 3, 0, 255};
  ASSERT_TRUE(writeCacheFile(file, "key one", payload));
  EXPECT_EQ(readCacheFile(file, "key one"), payload);
  EXPECT_EQ(readCacheFile(file, "key two"), std::nullopt);
  EXPECT_EQ(readCacheFile(dir_ / "missing.bin", "key one"), std::nullopt);
  EXPECT_FALSE(buildIdentity().empty());
}

// Every kind of damage makes the file unusable, never a wrong payload.
struct Damage {
  const char* name;
  std::function<void(std::vector<char>&)> apply;
};

class RenderCacheDamageTest : public RenderCacheTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(RenderCacheDamageTest, IsNotUsed) {
  const fs::path file = dir_ / "a.bin";
  ASSERT_TRUE(writeCacheFile(file, "key", std::vector<std::uint8_t>(100, 7)));
  std::vector<char> bytes = bytesOf(file);
  GetParam().apply(bytes);
  overwrite(file, bytes);
  EXPECT_EQ(readCacheFile(file, "key"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    RenderCache, RenderCacheDamageTest,
    ::testing::Values(Damage{"Empty", [](std::vector<char>& b) { b.clear(); }},
                      Damage{"CutInTheKey", [](std::vector<char>& b) { b.resize(14); }},
                      Damage{"CutInThePayload", [](std::vector<char>& b) { b.resize(b.size() - 20); }},
                      Damage{"OneByteChanged", [](std::vector<char>& b) { b[b.size() / 2] ^= 0x10; }},
                      Damage{"LongerThanWritten", [](std::vector<char>& b) { b.push_back(0); }},
                      Damage{"NotACacheFile", [](std::vector<char>& b) { b.assign(200, 'x'); }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// Glyph fields read from the cache pack into the same atlas as fields rendered afresh; a damaged
// cache file is ignored and written whole again.
TEST_F(RenderCacheTest, CachedGlyphFieldsPackAsRenderedOnes) {
  const Font font{FontOptions{}};
  const fs::path file = dir_ / "glyph_fields.bin";
  const std::u32string text = U"LEVEL 1 ×2 PLAY";
  const auto packAll = [&](GlyphAtlas& atlas) {
    for (char32_t c : text) atlas.glyph(c);
  };
  GlyphAtlas fresh(font);
  packAll(fresh);
  {
    GlyphAtlas first(font, file);
    packAll(first);
    first.saveCache();
  }
  ASSERT_TRUE(fs::exists(file));
  GlyphAtlas cached(font, file);
  packAll(cached);
  EXPECT_EQ(cached.pixels(), fresh.pixels());
  EXPECT_EQ(cached.glyph(U'L').uvMax, fresh.glyph(U'L').uvMax);

  std::vector<char> bytes = bytesOf(file);
  bytes[bytes.size() / 2] ^= 0x01;
  overwrite(file, bytes);
  GlyphAtlas afterDamage(font, file);
  packAll(afterDamage);
  EXPECT_EQ(afterDamage.pixels(), fresh.pixels());
  afterDamage.saveCache();
  GlyphAtlas rewritten(font, file);
  packAll(rewritten);
  EXPECT_EQ(rewritten.pixels(), fresh.pixels());
}

}  // namespace
}  // namespace engine
