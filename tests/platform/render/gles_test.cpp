// The phone build will run the same shaders as GLSL ES 3.00: draw the sample frame on an OpenGL ES 3.0
// context and on desktop GL, and expect the same picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/gl_renderer.h"
#include "platform/render/render_error.h"
#include "platform/render/window.h"
#include "tests/platform/render/png_reader.h"
#include "tests/platform/render/sample_scene.h"

namespace engine {
namespace {

// Opens a 270x480 offscreen window, draws the sample scene and returns the screenshot after a
// round trip through a PNG. The window is declared before the renderer and so outlives it; both
// are gone before the next call opens its own context.
Image drawSample(bool openGlEs) {
  WindowOptions options;
  options.width = 270;
  options.height = 480;
  options.mode = WindowMode::Offscreen;
  options.openGlEs = openGlEs;
  Window window(options);
  GlRenderer renderer(window);
  EXPECT_EQ(renderer.glVersion().starts_with("OpenGL ES"), openGlEs) << renderer.glVersion();
  const SampleMeshes meshes = registerSampleMeshes(renderer.meshes());
  RenderFrame frame;
  buildSampleScene(frame, renderer.meshes(), meshes, {}, glm::vec2(window.drawableSize()));
  renderer.render(frame);
  const auto path = std::filesystem::temp_directory_path() / (openGlEs ? "sg_render_es.png" : "sg_render_gl.png");
  EXPECT_TRUE(renderer.screenshot(path));
  Image picture = testing::readPng(path);
  std::filesystem::remove(path);
  return picture;
}

TEST(OpenGlEs, DrawsTheSameFrameAsDesktopGl) {
  const Image desktop = drawSample(false);
  Image es;
  try {
    // Only this draw sits inside the try: a RenderError here skips the test, while one from the
    // desktop draw above escapes and fails it.
    es = drawSample(true);
  } catch (const RenderError& e) {
    GTEST_SKIP() << "no OpenGL ES 3.0 here: " << e.what();
  }
  // The loop below indexes the desktop bytes by the ES length, so the sizes must match first. An
  // unreadable PNG comes back empty, which would otherwise divide by zero.
  ASSERT_EQ(es.width, desktop.width);
  ASSERT_EQ(es.height, desktop.height);
  ASSERT_FALSE(es.rgba.empty());
  long difference = 0;
  for (std::size_t i = 0; i < es.rgba.size(); ++i) difference += std::abs(int(es.rgba[i]) - int(desktop.rgba[i]));
  // For 270x480 there are 518,400 channel bytes, so the summed difference has to stay below
  // 518,400.
  EXPECT_LT(double(difference) / double(es.rgba.size()), 1.0) << "mean difference per channel";
}

}  // namespace
}  // namespace engine
