/*
 * Checks that SVG files become pixel images of the asked size, first through rasteriseSvg alone
 * and then through a renderer's loadSvg. The fixture gives each test a temporary directory; a test
 * writes its SVG text there and hands the path on, so no asset files are needed. Failures are read
 * from the result's error text in one test and from the captured log in another.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/render/null_renderer.h"
#include "platform/render/svg_image.h"
#include "tests/platform/render/log_capture.h"

namespace engine {
namespace {

class SvgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of this suite that run side by side in
    // separate processes do not delete each other's files.
    dir_ = std::filesystem::temp_directory_path() /
           ("sg_svg_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path write(const std::string& name, const std::string& text) {
    const auto path = dir_ / name;
    // The unnamed stream is closed at the end of this statement, so the text has been written out
    // before the path is returned.
    std::ofstream(path) << text;
    return path;
  }

  // Left half red, right half half-transparent blue.
  std::filesystem::path twoHalves() {
    return write("halves.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">
                      <rect x="0" y="0" width="10" height="10" fill="#ff0000"/>
                      <rect x="10" y="0" width="10" height="10" fill="#0000ff" fill-opacity="0.5"/>
                    </svg>)");
  }

  std::filesystem::path dir_;
};

TEST_F(SvgTest, RasterisesToTheAskedSizeWithStraightAlpha) {
  const SvgResult svg = rasteriseSvg(twoHalves(), 40, 20);
  ASSERT_TRUE(svg.ok()) << svg.error;
  ASSERT_EQ(svg.image.width, 40);
  ASSERT_EQ(svg.image.height, 20);
  // Four bytes per pixel, stored row by row: pixel (30, 10) starts at byte (10 * 40 + 30) * 4 =
  // 1720.
  auto pixel = [&](int x, int y) { return &svg.image.rgba[(std::size_t(y) * 40 + x) * 4]; };
  EXPECT_EQ(pixel(5, 10)[0], 255);
  EXPECT_EQ(pixel(5, 10)[3], 255);
  EXPECT_EQ(pixel(30, 10)[2], 255) << "colour is not premultiplied";
  // Half of 255 is 127.5, which may round either way.
  EXPECT_NEAR(pixel(30, 10)[3], 128, 1);
}

TEST_F(SvgTest, MissingOrBrokenFilesFailNamingTheFile) {
  const auto missing = dir_ / "coin.svg";
  const auto broken = write("chest.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect");
  for (const auto& path : {missing, broken}) {
    const SvgResult svg = rasteriseSvg(path, 16, 16);
    EXPECT_FALSE(svg.ok());
    EXPECT_NE(svg.error.find(path.string()), std::string::npos) << svg.error;
  }
}

TEST_F(SvgTest, RendererCachesBySizeAndLogsAFailureNamingTheFile) {
  NullRenderer renderer;
  const auto path = twoHalves();
  const TextureId small = renderer.loadSvg(path, 20, 10);
  EXPECT_FALSE(small.isNone());
  EXPECT_EQ(renderer.loadSvg(path, 20, 10), small);
  const TextureId large = renderer.loadSvg(path, 40, 20);
  EXPECT_NE(large, small);
  EXPECT_EQ(renderer.textureSize(large), glm::ivec2(40, 20));

  testing::LogCapture log;
  EXPECT_TRUE(renderer.loadSvg(dir_ / "gift.svg", 20, 20).isNone());
  EXPECT_NE(log.all().find((dir_ / "gift.svg").string()), std::string::npos) << log.all();
}

}  // namespace
}  // namespace engine
