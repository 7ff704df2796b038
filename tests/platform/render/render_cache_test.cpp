#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/font.h"
#include "platform/render/font_lookup_cache.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/render_cache.h"
#include "platform/render/svg_raster_cache.h"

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
// or cut-short cache file is ignored (never wrong glyphs) and written whole again.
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

  const std::vector<char> whole = bytesOf(file);
  const Damage damages[] = {{"OneByteChanged", [](std::vector<char>& b) { b[b.size() / 2] ^= 0x01; }},
                            {"CutInAField", [](std::vector<char>& b) { b.resize(b.size() - 100); }},
                            {"Empty", [](std::vector<char>& b) { b.clear(); }}};
  for (const Damage& damage : damages) {
    std::vector<char> bytes = whole;
    damage.apply(bytes);
    overwrite(file, bytes);
    GlyphAtlas afterDamage(font, file);
    packAll(afterDamage);
    EXPECT_EQ(afterDamage.pixels(), fresh.pixels()) << damage.name;
    afterDamage.saveCache();
    EXPECT_EQ(bytesOf(file), whole) << damage.name << ": written whole again";
  }
}

// A kept raster is the drawn one; an edited file or a damaged cache file is drawn again, never
// answered from the cache; a file that cannot be drawn keeps nothing.
TEST_F(RenderCacheTest, SpriteRastersComeBackAsDrawnAndFollowTheFileText) {
  const fs::path svg = dir_ / "art" / "dot.svg";
  fs::create_directories(svg.parent_path());
  const auto writeSvg = [&](const char* fill) {
    std::ofstream(svg, std::ios::trunc) << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
                                        << "<circle cx='5' cy='5' r='4' fill='" << fill << "'/></svg>";
  };
  const SvgRasterCache cache(dir_ / "cache");
  const auto keptFiles = [&] {
    std::size_t n = 0;
    if (fs::exists(dir_ / "cache" / "sprites"))
      for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_ / "cache" / "sprites")) ++n;
    return n;
  };

  writeSvg("#ff8000");
  const SvgResult drawn = rasteriseSvg(svg, 24, 16);
  ASSERT_TRUE(drawn.ok()) << drawn.error;
  const MipChain drawnChain = mipChainOf(drawn.image);
  ASSERT_EQ(drawnChain.levels.size(), 5u) << "24x16, 12x8, 6x4, 3x2, 1x1";
  for (int start = 0; start < 2; ++start) {  // the first draws and keeps, the second reads it back
    const SvgTexture got = cache.texture(svg, 24, 16);
    ASSERT_TRUE(got.ok()) << got.error;
    EXPECT_EQ(got.chain.levels, drawnChain.levels) << "start " << start;
    EXPECT_EQ(keptFiles(), 1u);
  }

  const fs::path kept = fs::directory_iterator(dir_ / "cache" / "sprites")->path();
  std::vector<char> bytes = bytesOf(kept);
  bytes[bytes.size() / 2] ^= 0x01;
  overwrite(kept, bytes);
  EXPECT_EQ(cache.texture(svg, 24, 16).chain.levels, drawnChain.levels);

  writeSvg("#0040ff");
  const SvgTexture edited = cache.texture(svg, 24, 16);
  EXPECT_EQ(edited.chain.levels, mipChainOf(rasteriseSvg(svg, 24, 16).image).levels);
  EXPECT_NE(edited.chain.levels, drawnChain.levels);

  std::ofstream(svg, std::ios::trunc) << "not an svg";
  EXPECT_FALSE(cache.texture(svg, 24, 16).ok());
  EXPECT_EQ(keptFiles(), 1u);
}

bool svgLibraryLoaded() {
  void* loaded = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (loaded) dlclose(loaded);
  return loaded != nullptr;
}

// What a sprite file says about itself is kept beside its rasters, so a start that finds both in
// the cache folder (an earlier start, here another process, kept them) never opens the SVG
// library; an edited file is read again.
TEST_F(RenderCacheTest, AStartFindingEverySpriteKeptNeverOpensTheSvgLibrary) {
  if (svgLibraryLoaded()) GTEST_SKIP() << "an earlier test in this process opened it (ctest runs each test alone)";
  const fs::path wide = dir_ / "art" / "wide.svg";
  const fs::path broken = dir_ / "art" / "broken.svg";
  fs::create_directories(wide.parent_path());
  std::ofstream(wide) << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 10'><rect width='20' height='10'/></svg>";
  std::ofstream(broken) << "<svg xmlns='http://www.w3.org/2000/svg'><rect";
  const SvgRasterCache cache(dir_ / "cache");

  const pid_t earlierStart = fork();
  if (earlierStart == 0) {
    const bool kept = cache.info(wide).readable && !cache.info(broken).readable && cache.texture(wide, 24, 12).ok();
    _exit(kept && svgLibraryLoaded() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(earlierStart, &status, 0), earlierStart);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  const SvgFileInfo wideInfo = cache.info(wide);
  EXPECT_TRUE(wideInfo.readable) << wideInfo.error;
  EXPECT_FLOAT_EQ(wideInfo.aspect, 2.0f);
  const SvgFileInfo brokenInfo = cache.info(broken);
  EXPECT_FALSE(brokenInfo.readable);
  EXPECT_FALSE(brokenInfo.error.empty());
  EXPECT_TRUE(cache.texture(wide, 24, 12).ok());
  EXPECT_FALSE(svgLibraryLoaded());

  std::ofstream(wide, std::ios::trunc) << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 40'/>";
  EXPECT_FLOAT_EQ(cache.info(wide).aspect, 0.25f);
  EXPECT_TRUE(svgLibraryLoaded());
}

// A window resized through many sizes keeps a raster per size: past the bound the folder is
// emptied at the next start instead of growing without end; below it nothing is thrown away.
TEST_F(RenderCacheTest, TheSpriteFolderIsEmptiedOnceItHoldsTooManyRasters) {
  const fs::path sprites = dir_ / "cache" / "sprites";
  fs::create_directories(sprites);
  const auto fill = [&](std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) std::ofstream(sprites / (std::to_string(i) + ".bin")) << "x";
  };
  fill(SvgRasterCache::kMaxKeptRasters);
  { const SvgRasterCache atTheBound(dir_ / "cache"); }
  EXPECT_TRUE(fs::exists(sprites / "0.bin"));
  fill(SvgRasterCache::kMaxKeptRasters + 1);
  { const SvgRasterCache pastTheBound(dir_ / "cache"); }
  EXPECT_FALSE(fs::exists(sprites));
}

// A kept font answer is found while its file and the folder holding it are as they were; any change
// there finds nothing, so the font asks fontconfig again.
struct FontFileChange {
  const char* name;
  std::function<void(const fs::path& file)> apply;
};

class FontLookupCacheTest : public RenderCacheTest, public ::testing::WithParamInterface<FontFileChange> {};

TEST_P(FontLookupCacheTest, AKeptAnswerIsDroppedWhenItsFileChanges) {
  const fs::path file = dir_ / "fonts" / "Face-Black.ttf";
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "face";
  // An hour back, so a change now is a change even on a coarse file clock.
  const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(file, anHourAgo);
  fs::last_write_time(file.parent_path(), anHourAgo);
  const FontLookupCache cache(dir_ / "cache");
  const FontFile face{file, 2};
  cache.keep("Display", face);
  EXPECT_EQ(cache.find("Display"), face);
  EXPECT_EQ(cache.find("Other"), std::nullopt);
  EXPECT_EQ(FontLookupCache(dir_ / "elsewhere").find("Display"), std::nullopt);
  EXPECT_EQ(FontLookupCache({}).find("Display"), std::nullopt);
  GetParam().apply(file);
  EXPECT_EQ(cache.find("Display"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    RenderCache, FontLookupCacheTest,
    ::testing::Values(
        FontFileChange{"Rewritten", [](const fs::path& f) { std::ofstream(f, std::ios::app) << "+"; }},
        FontFileChange{"Touched", [](const fs::path& f) { fs::last_write_time(f, fs::file_time_type::clock::now()); }},
        FontFileChange{"AFaceAddedBeside",
                       [](const fs::path& f) { std::ofstream(f.parent_path() / "Face-Bold.ttf") << "b"; }},
        FontFileChange{"Removed", [](const fs::path& f) { fs::remove(f); }}),
    [](const ::testing::TestParamInfo<FontFileChange>& info) { return std::string(info.param.name); });

// The font opens the kept file without asking fontconfig: kept here for the display family is
// another installed family's file, which fontconfig would never answer. A kept file that is no font
// is asked again, and the answer kept in its place.
TEST_F(RenderCacheTest, AFontOpensTheFileKeptForItsFamily) {
  const Font asked(FontOptions{}, dir_);
  const Font other(FontOptions{"DejaVu Sans", ""});
  ASSERT_NE(asked.file(), other.file());
  EXPECT_EQ(Font(FontOptions{}, dir_).file(), asked.file());
  FontLookupCache(dir_).keep(FontOptions{}.family, FontFile{other.file(), 0});
  EXPECT_EQ(Font(FontOptions{}, dir_).file(), other.file());

  const fs::path notAFont = dir_ / "not a font.ttf";
  std::ofstream(notAFont) << "text";
  FontLookupCache(dir_).keep(FontOptions{}.family, FontFile{notAFont, 0});
  EXPECT_EQ(Font(FontOptions{}, dir_).file(), asked.file()) << "a kept file FreeType cannot open is asked again";
  EXPECT_EQ(FontLookupCache(dir_).find(FontOptions{}.family), (FontFile{asked.file(), 0}));
}

}  // namespace
}  // namespace engine
