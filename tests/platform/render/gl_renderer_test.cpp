// Offscreen window tests: draw small frames and check what must be on them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gl_renderer.h"
#include "platform/render/window.h"
#include "tests/platform/render/png_reader.h"
#include "tests/platform/render/sample_scene.h"

namespace engine {
namespace {

// Many coordinates below assume 200: the grid's 10 pixels per cell, the 200-wide rects and the
// sample points. Changing it means revisiting them.
constexpr int kSize = 200;
const Color kBackground{0.1f, 0.1f, 0.1f, 1.0f};

::testing::AssertionResult near(std::optional<Rgba8> got, const Color& want, int tolerance = 3) {
  // readPixel gives nothing outside the frame; that becomes a failed check instead of a
  // dereference of an empty optional.
  if (!got) return ::testing::AssertionFailure() << "no pixel";
  // Rounds to the nearest 8-bit value: 0.5 becomes int(127.5 + 0.5) = 128. Alpha is left out of
  // the comparison.
  const int w[] = {int(want.r * 255 + 0.5f), int(want.g * 255 + 0.5f), int(want.b * 255 + 0.5f)};
  const int g[] = {got->r, got->g, got->b};
  for (int i = 0; i < 3; ++i) {
    // The tolerance is inclusive: with the default, a channel that is off by 3 still passes and
    // one off by 4 fails.
    if (std::abs(w[i] - g[i]) > tolerance) {
      return ::testing::AssertionFailure() << "got (" << g[0] << ", " << g[1] << ", " << g[2] << "), want (" << w[0]
                                           << ", " << w[1] << ", " << w[2] << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

glm::mat4 at(glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f)) {
  // Scales first and moves second, so the scale acts around the object's own origin and a negative
  // factor mirrors it without moving it.
  return glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
}

class GlRendererTest : public ::testing::Test {
 protected:
  // The window and renderer are made once and shared by the fixture's tests, while frame_ is new
  // for each. Textures and targets a test creates therefore outlive it unless it destroys them.
  static void SetUpTestSuite() {
    WindowOptions options;
    options.width = kSize;
    options.height = kSize;
    options.mode = WindowMode::Offscreen;
    window_ = new Window(options);
    renderer_ = new GlRenderer(*window_);
  }
  static void TearDownTestSuite() {
    // The renderer was built on the window, so it goes first.
    delete renderer_;
    delete window_;
  }

  // A camera at the origin looking down -Z, no sky, unlit colours (ambient white, no light).
  void SetUp() override {
    frame_.clear();
    frame_.camera.view = glm::mat4(1.0f);
    frame_.camera.position = glm::vec3(0.0f);
    frame_.camera.projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.1f, 100.0f);
    frame_.sky.reset();
    frame_.clearColor = kBackground;
    frame_.fog = Fog{};
    frame_.light = Lighting{{0, -1, 0}, {1, 1, 1, 1}, 0.0f, {1, 1, 1, 1}};
    // With a zero size the tests below treat UI coordinates as drawable pixels; a non-zero one is
    // stretched to fit.
    frame_.uiSize = glm::vec2(0.0f);
  }

  // Renders once and reads one pixel, the centre unless told otherwise. Tests then call readPixel
  // directly to look at more of the same frame without drawing it again.
  std::optional<Rgba8> draw(int x = kSize / 2, int y = kSize / 2) {
    renderer_->render(frame_);
    return renderer_->readPixel(x, y);
  }

  // Pixels of the rect that differ from the background.
  int inkIn(int x0, int y0, int x1, int y1) {
    // Samples every second pixel both ways, so the count is about a quarter of the area: an 80 by
    // 80 rect gives at most 1600. The right and bottom bounds are exclusive.
    int ink = 0;
    for (int y = y0; y < y1; y += 2) {
      for (int x = x0; x < x1; x += 2) ink += near(renderer_->readPixel(x, y), kBackground, 8) ? 0 : 1;
    }
    return ink;
  }

  static Window* window_;
  static GlRenderer* renderer_;
  RenderFrame frame_;
};
Window* GlRendererTest::window_ = nullptr;
GlRenderer* GlRendererTest::renderer_ = nullptr;

TEST_F(GlRendererTest, SkyShowsTopHorizonAndBottomByTheDirectionOfView) {
  const SkyGradient sky{{0.1f, 0.3f, 0.9f, 1}, {0.9f, 0.9f, 0.7f, 1}, {0.2f, 0.5f, 0.2f, 1}};
  frame_.sky = sky;
  // The gradient is steep at the horizon (a crisp horizon line), and the centre pixel of a level
  // view lies half a pixel below it.
  struct Case { glm::vec3 forward, up; Color expected; int tolerance; };
  // The up vector changes for the two vertical views because lookAt needs one that is not parallel
  // to the direction of view.
  for (const Case& c : {Case{{0, 1, 0}, {0, 0, -1}, sky.top, 3}, Case{{0, 0, -1}, {0, 1, 0}, sky.horizon, 10},
                        Case{{0, -1, 0}, {0, 0, 1}, sky.bottom, 3}}) {
    frame_.camera.view = glm::lookAt(glm::vec3(0.0f), c.forward, c.up);
    EXPECT_TRUE(near(draw(), c.expected, c.tolerance)) << "looking along " << c.forward.y;
  }
  frame_.camera.view = glm::mat4(1.0f);
  // Level view: the top of the screen is between the horizon and the top colour.
  const Rgba8 top = *draw(kSize / 2, 0);
  // The bounds are the red channels of the two colours: 0.9 for the horizon is about 230 and 0.1
  // for the top is about 26. Strictly between them means a blend and not either end.
  EXPECT_LT(top.r, 230);
  EXPECT_GT(top.r, 26);
}

TEST_F(GlRendererTest, BoxShowsItsColourAndItsFacesTakeTheLight) {
  const Color red{0.9f, 0.2f, 0.1f, 1};
  frame_.addMesh({renderer_->meshes().box(), at({0, 0, -5}), red});
  EXPECT_TRUE(near(draw(), red));
  EXPECT_TRUE(near(renderer_->readPixel(2, 2), kBackground)) << "nothing drawn around the box";

  // With the ambient term black, the brightness of the face comes from the light alone.
  frame_.light.ambient = {0, 0, 0, 1};
  frame_.light.intensity = 1.0f;
  struct Case { glm::vec3 direction; float lit; };
  // The visible face looks back at the camera (+Z); a light travelling -Z falls straight on it.
  for (const Case& c : {Case{{0, 0, -1}, 1.0f}, Case{{0, 0, 1}, 0.0f}, Case{{0, -1, -1}, 0.7071f}}) {
    // The third direction has length √2 and is passed as it is; the expected 0.7071 is the cosine
    // of 45°, so the renderer has to normalise it. Red then comes to 0.9 × 0.7071, or 162 of 255.
    frame_.light.direction = c.direction;
    EXPECT_TRUE(near(draw(), red * c.lit)) << "light along z " << c.direction.z;
  }
}

TEST_F(GlRendererTest, MirroredInstancesAndCompositeMeshesAreDrawnFrontSideOut) {
  const Color blue{0.1f, 0.3f, 0.9f, 1};
  // A negative scale on one axis reverses the winding of the triangles, so the side facing the
  // camera has to be worked out with the mirroring in mind.
  frame_.addMesh({renderer_->meshes().box(), at({0, 0, -5}, {-1, 1, 1}), blue});
  EXPECT_TRUE(near(draw(), blue));
  const MeshPart parts[] = {{renderer_->meshes().box(), at({-1, 0, 0}), {1, 1, 0, 1}},
                            {renderer_->meshes().sphere(), at({1, 0, 0}), {0, 1, 1, 1}}};
  const MeshId composite = renderer_->meshes().addComposite(parts);
  frame_.clear();
  // Added without a colour of its own, so the colours given to the parts are what should show.
  frame_.addMesh({composite, at({0, 0, -5})});
  // Projects the middle of the left box's front face, half a unit nearer than its centre. At 60°
  // the factor is 1.732, so x is -1.732 / 4.5 = -0.385, which lands on pixel 61; the mirrored
  // pixel 139 falls on the sphere.
  const glm::vec4 centre = frame_.camera.projection * glm::vec4(-1, 0, -4.5f, 1);
  const int x = int((centre.x / centre.w * 0.5f + 0.5f) * kSize);
  EXPECT_TRUE(near(draw(x, kSize / 2), {1, 1, 0, 1}));
  EXPECT_TRUE(near(renderer_->readPixel(kSize - x, kSize / 2), {0, 1, 1, 1}));
}

// More instances of one mesh than one draw holds (a uniform block of them, and for a larger mesh
// fewer copies of it): each still stands in its own place in its own colour, in the frame that
// first needs the copies and in the next.
TEST_F(GlRendererTest, ManyInstancesOfOneMeshEachShowTheirPlaceAndColour) {
  constexpr int kCells = 20;  // a 20 × 20 grid, one world unit (10 pixels) a cell
  frame_.camera.projection = glm::ortho(-10.0f, 10.0f, -10.0f, 10.0f, 0.1f, 100.0f);
  const Color colours[] = {{0.9f, 0.2f, 0.1f, 1}, {0.1f, 0.8f, 0.2f, 1}, {0.2f, 0.3f, 0.9f, 1}};
  // Twenty cells a row is not a multiple of three, so neighbours differ in colour both along a row
  // and between rows, and an instance drawn one cell off is noticed.
  const auto colourOf = [&](int cell) { return colours[cell % 3]; };
  for (const MeshId mesh : {renderer_->meshes().box(), renderer_->meshes().sphere()}) {
    // Empties the mesh list but keeps the orthographic camera set above, which clearing the whole
    // frame is not relied on to do.
    frame_.meshes.clear();
    for (int cell = 0; cell < kCells * kCells; ++cell) {
      const glm::vec3 centre(float(cell % kCells) - 9.5f, float(cell / kCells) - 9.5f, -5.0f);
      frame_.addMesh({mesh, at(centre, glm::vec3(0.6f)), colourOf(cell)});
    }
    for (int pass = 0; pass < 2; ++pass) {
      renderer_->render(frame_);
      int wrong = 0;
      for (int cell = 0; cell < kCells * kCells; ++cell) {
        // Pixel rows count down from the top while world y goes up, hence the flip. Cell 0 is read
        // at (5, 194) and cell 399 at (195, 4), the middle of their squares.
        const int x = (cell % kCells) * 10 + 5, y = kSize - 1 - ((cell / kCells) * 10 + 5);
        if (!near(renderer_->readPixel(x, y), colourOf(cell))) ++wrong;
      }
      // One check on the count keeps a broken batch from printing hundreds of failures.
      EXPECT_EQ(wrong, 0) << "mesh " << mesh.value << ", frame " << pass;
    }
  }
}

TEST_F(GlRendererTest, FogBlendsTowardsTheFogColourWithDistance) {
  const Color fogColor{0.8f, 0.9f, 1.0f, 1};
  const Color green{0.1f, 0.7f, 0.2f, 1};
  frame_.fog = Fog{true, fogColor, 10.0f, 20.0f};
  struct Case { float distance; float fog; };
  // The fog grows linearly between the distances 10 and 20: at 15 it is (15 - 10) / 10 = 0.5,
  // before 10 it is none, and past 20 it stays at full.
  for (const Case c : {Case{5.0f, 0.0f}, Case{15.0f, 0.5f}, Case{40.0f, 1.0f}}) {
    // Without this the nearer wall of the previous case would hide the next one.
    frame_.meshes.clear();
    // A thin wall facing the camera, wide enough to fill the centre at any of these distances.
    frame_.addMesh({renderer_->meshes().box(), at({0, 0, -c.distance}, {10, 10, 0.001f}), green});
    EXPECT_TRUE(near(draw(), green + (fogColor - green) * c.fog, 4)) << "at " << c.distance;
  }
}

TEST_F(GlRendererTest, TransparentMeshesBlendOverWhatIsBehind) {
  // Black behind makes the result telling: half white over it is 128, whereas over the bare
  // background it would be about 140, outside the tolerance of 4.
  frame_.addMesh({renderer_->meshes().box(), at({0, 0, -8}, {4, 4, 1}), {0, 0, 0, 1}});
  frame_.addMesh({renderer_->meshes().quad(), at({0, 0, -4}), {1, 1, 1, 0.5f}, {}, true});
  EXPECT_TRUE(near(draw(), {0.5f, 0.5f, 0.5f, 1}, 4));
}

TEST_F(GlRendererTest, UiQuadsFillTheirRectAndRespectTheClip) {
  const Color yellow{1.0f, 0.8f, 0.1f, 1};
  // The rect is x, y, width and height, so it spans 50 to 150 across and 50 to 110 down; the point
  // at y 120 lies just below it.
  frame_.addQuad({Rect{50, 50, 100, 60}, 0, {0.5f, 0.5f}, yellow});
  EXPECT_TRUE(near(draw(100, 80), yellow));
  EXPECT_TRUE(near(renderer_->readPixel(100, 120), kBackground));
  frame_.clear();
  // The clip ends at x = 100, so the point at 140 is inside the quad but outside the clip.
  frame_.addQuad({Rect{50, 50, 100, 60}, 0, {0.5f, 0.5f}, yellow}, Rect{0, 0, 100, 200});
  EXPECT_TRUE(near(draw(60, 80), yellow));
  EXPECT_TRUE(near(renderer_->readPixel(140, 80), kBackground)) << "clipped away";
  // UI coordinates of another size are stretched onto the drawable.
  frame_.clear();
  // 100 units over 200 pixels doubles everything: the 50-unit quad ends at pixel 100, between the
  // two points read.
  frame_.uiSize = {100, 100};
  frame_.addQuad({Rect{0, 0, 50, 50}, 0, {0.5f, 0.5f}, yellow});
  EXPECT_TRUE(near(draw(90, 90), yellow));
  EXPECT_TRUE(near(renderer_->readPixel(110, 110), kBackground));
}

// Text between pictures joins their draws; each picture still shows its own texture (or none).
TEST_F(GlRendererTest, UiPicturesKeepTheirTexturesWithTextBetweenThem) {
  const std::uint8_t red[] = {255, 0, 0, 255};
  const std::uint8_t blue[] = {0, 0, 255, 255};
  const TextureId a = renderer_->createTexture(red, 1, 1);
  const TextureId b = renderer_->createTexture(blue, 1, 1);
  UiText text;
  text.rect = {0, 170, 200, 30};
  text.pixelSize = 20;
  struct Item { TextureId texture; Color expected; };
  // The first texture comes back after the second, and an untextured item follows a textured one,
  // so a texture left bound from the item before would show as a wrong colour.
  const Item items[] = {{a, {1, 0, 0, 1}}, {b, {0, 0, 1, 1}}, {a, {1, 0, 0, 1}}, {{}, {0.2f, 0.9f, 0.3f, 1}}};
  for (int i = 0; i < 4; ++i) {
    // A white tint leaves the texture's colours unchanged. The item without a texture has nothing
    // but its tint to show, so it takes the expected colour.
    const Color tint = items[i].texture.isNone() ? items[i].expected : Color{1, 1, 1, 1};
    frame_.addText("ab", text);
    frame_.addQuad({Rect{float(i * 50), 0, 50, 100}, 0, {0.5f, 0.5f}, tint, items[i].texture});
  }
  renderer_->render(frame_);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(near(renderer_->readPixel(i * 50 + 25, 50), items[i].expected)) << "item " << i;
  EXPECT_GT(inkIn(0, 170, 200, 200), 20) << "the text is drawn too";
  renderer_->destroyTexture(a);
  renderer_->destroyTexture(b);
}

TEST_F(GlRendererTest, TexturesShowTheRightWayUp) {
  const std::uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255,  // top row: red, green
                               0, 0, 255, 255, 255, 255, 255, 255};  // bottom row: blue, white
  const TextureId texture = renderer_->createTexture(rgba, 2, 2);
  // Each texel covers 100 pixels. The points read lie 20 pixels from the corners, well away from
  // the seams where neighbouring texels could mix.
  frame_.addQuad({Rect{0, 0, kSize, kSize}, 0, {0.5f, 0.5f}, {1, 1, 1, 1}, texture});
  EXPECT_TRUE(near(draw(20, 20), {1, 0, 0, 1}));
  EXPECT_TRUE(near(renderer_->readPixel(180, 20), {0, 1, 0, 1}));
  EXPECT_TRUE(near(renderer_->readPixel(20, 180), {0, 0, 1, 1}));
  EXPECT_TRUE(near(renderer_->readPixel(180, 180), {1, 1, 1, 1}));
  renderer_->destroyTexture(texture);
  // The frame still holds the quad with the old id, so drawing again also shows that a stale id
  // does no harm beyond losing the picture.
  EXPECT_TRUE(near(draw(20, 20), {1, 1, 1, 1})) << "a destroyed texture draws as plain colour";
}

TEST_F(GlRendererTest, LabelsAndUiTextLeaveInkInsideTheirPlaceOnly) {
  TextLabel label;
  label.position = {0, 0, -5};
  label.height = 1.5f;
  frame_.addLabel("+5", label);
  renderer_->render(frame_);
  // Reads the frame already rendered, 1600 samples around the centre, where the label's position
  // projects. The strip checked next must stay pure background.
  EXPECT_GT(inkIn(60, 60, 140, 140), 50);
  EXPECT_EQ(inkIn(0, 0, 200, 40), 0);

  frame_.clear();
  UiText text;
  text.rect = {20, 150, 160, 40};
  text.pixelSize = 30;
  text.outline = {{0, 0, 0, 1}, 2};
  frame_.addText("PLAY ×2", text);
  renderer_->render(frame_);
  EXPECT_GT(inkIn(20, 150, 180, 190), 50);
  EXPECT_EQ(inkIn(0, 0, 200, 140), 0);
}

TEST_F(GlRendererTest, ScreenshotIsAPngTheRightWayUp) {
  frame_.addQuad({Rect{0, 0, kSize, kSize / 2}, 0, {0.5f, 0.5f}, {1, 0, 0, 1}});
  frame_.addQuad({Rect{0, kSize / 2, kSize, kSize / 2}, 0, {0.5f, 0.5f}, {0, 0, 1, 1}});
  renderer_->render(frame_);
  // The screenshot is taken after presenting, so the frame must still be readable at that point.
  window_->present();
  const auto path = std::filesystem::temp_directory_path() / "sg_render_screenshot.png";
  ASSERT_TRUE(renderer_->screenshot(path));
  const Image png = testing::readPng(path);
  ASSERT_FALSE(png.empty());
  EXPECT_EQ(png.width, kSize);
  EXPECT_EQ(png.height, kSize);
  EXPECT_EQ(png.rgba[0], 255) << "red on top";
  // First pixel of the last row, blue channel: 199 × 200 × 4 + 2 = byte 159202. Together with byte
  // 0 it catches an image stored upside down.
  EXPECT_EQ(png.rgba[(std::size_t(png.height - 1) * png.width) * 4 + 2], 255) << "blue at the bottom";
  std::filesystem::remove(path);
  EXPECT_FALSE(renderer_->screenshot("/nonexistent-dir/shot.png"));
}

TEST_F(GlRendererTest, RenderTargetShowsAModelInAUiPicture) {
  const RenderTargetId target = renderer_->createRenderTarget(64, 64);
  // Copies the camera and light set up for the test. The projection's aspect of 1 suits the square
  // target as well.
  RenderFrame model = frame_;
  model.clearColor = {0, 0, 0, 0};
  // The front face is 0.7 from the camera, where the view reaches about 0.4 to each side, so a box
  // half a unit each way fills the whole target.
  model.addMesh({renderer_->meshes().box(), at({0, 0, -1.2f}), {0.1f, 0.8f, 0.2f, 1}});
  // A quarter of the target's height, so it becomes the top 50 rows once stretched to 200, and row
  // 10 falls inside it.
  model.addQuad({Rect{0, 0, 64, 16}, 0, {0.5f, 0.5f}, {1, 0, 0, 1}});
  // Must come before the main frame, which samples the target as a texture.
  renderer_->render(model, target);
  frame_.addQuad({Rect{0, 0, kSize, kSize}, 0, {0.5f, 0.5f}, {1, 1, 1, 1}, renderer_->targetTexture(target)});
  EXPECT_TRUE(near(draw(), {0.1f, 0.8f, 0.2f, 1}));
  EXPECT_TRUE(near(renderer_->readPixel(kSize / 2, 10), {1, 0, 0, 1})) << "the picture's top stays on top";
  renderer_->destroyRenderTarget(target);
}

TEST_F(GlRendererTest, ReadPixelOutsideTheFrameIsNothing) {
  draw();
  EXPECT_FALSE(renderer_->readPixel(-1, 0));
  EXPECT_FALSE(renderer_->readPixel(0, kSize));
  EXPECT_EQ(renderer_->drawableSize(), glm::ivec2(kSize, kSize));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The cache folder changes nothing drawn: a frame comes out the same with no cache, while the
// cache is being filled, from the filled cache, and from a cache whose files were damaged.
TEST(GlRendererCache, EveryStateOfTheCacheFolderDrawsTheSameFrame) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time out of each other's folder, and the spaces
  // exercise paths that contain them.
  const fs::path dir = fs::temp_directory_path() / ("squadgun gl cache " + std::to_string(getpid()));
  // Leftovers would turn the run meant to fill the cache into one that reads it.
  fs::remove_all(dir);
  WindowOptions windowOptions;
  windowOptions.width = 120;
  windowOptions.height = 200;
  windowOptions.mode = WindowMode::Offscreen;
  Window window(windowOptions);
  const auto drawWith = [&](const fs::path& cacheDir) {
    RendererOptions options;
    options.cacheDir = cacheDir;
    // A new renderer for each call, destroyed on return, so the cache folder is what carries state
    // from one drawing to the next.
    GlRenderer renderer(window, options);
    const SampleMeshes meshes = registerSampleMeshes(renderer.meshes());
    RenderFrame frame;
    buildSampleScene(frame, renderer.meshes(), meshes, SampleSceneSize{}, glm::vec2(120, 200));
    renderer.render(frame);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 120; ++x) {
        // The loops stay inside the 120 by 200 window, so the optional holds a value.
        const Rgba8 p = *renderer.readPixel(x, y);
        pixels.insert(pixels.end(), {p.r, p.g, p.b, p.a});
      }
    }
    return pixels;
  };
  // An empty path runs without a cache and gives the reference that the other three are compared
  // with, byte for byte.
  const auto uncached = drawWith({});
  EXPECT_EQ(drawWith(dir), uncached) << "filling the cache";
  ASSERT_TRUE(fs::exists(dir / "glyph_fields.bin"));
  EXPECT_EQ(drawWith(dir), uncached) << "from the cache";
  ASSERT_TRUE(fs::exists(dir / "fonts"));
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    // Opened for both reading and writing, because writing alone would cut the file to nothing.
    // The length stays the same and one byte in the middle is replaced, so checking the size would
    // not reveal the change.
    std::fstream file(entry.path(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(std::streamoff(fs::file_size(entry.path()) / 2));
    file.put('\x5a');
  }
  EXPECT_EQ(drawWith(dir), uncached) << "from a damaged cache";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
